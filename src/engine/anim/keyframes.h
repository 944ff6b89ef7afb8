#pragma once
// One animated value over time: keys sorted by time, linear between them (spherical for
// rotations), held flat before the first key and after the last.

#include <algorithm>
#include <vector>

#include "engine/core/math.h"

namespace eng {

template <class T>
struct Keyframe {
  float time;
  T value;
};

// What a segment between two keys needs besides their values; rotations keep their slerp angle so
// that sampling takes no inverse cosine.
template <class T>
struct KeySegment {
  static KeySegment between(const T&, const T&) { return {}; }
  T at(const T& a, const T& b, float f) const { return glm::mix(a, b, f); }
};

template <>
struct KeySegment<quat> {
  float angle = 0;
  float inverseSine = 0;
  float sign = 1;  // -1: the second key is flipped to take the short way round

  static KeySegment between(const quat& a, const quat& b);
  quat at(const quat& a, const quat& b, float f) const;
};

template <class T>
class KeyTrack {
 public:
  // Keeps the keys in time order; a key at an existing time replaces it.
  void add(float time, T value) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == time) {
      at->value = value;
    } else {
      keys_.insert(at, Keyframe<T>{time, value});
    }
    segments_.clear();
    for (std::size_t i = 1; i < keys_.size(); ++i) {
      segments_.push_back(KeySegment<T>::between(keys_[i - 1].value, keys_[i].value));
    }
  }

  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  const std::vector<Keyframe<T>>& keys() const { return keys_; }
  float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Callers check empty() first.
  T sample(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    const Keyframe<T>& b = *next;
    const Keyframe<T>& a = *(next - 1);
    const KeySegment<T>& segment = segments_[next - keys_.begin() - 1];
    return segment.at(a.value, b.value, (time - a.time) / (b.time - a.time));
  }

 private:
  std::vector<Keyframe<T>> keys_;
  std::vector<KeySegment<T>> segments_;  // segments_[i] runs from keys_[i] to keys_[i + 1]
};

}  // namespace eng
