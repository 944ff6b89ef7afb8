#pragma once
// The live components of one kind (enabled, on an active object), kept by the render system so
// a frame walks only what it draws. Removal swaps the last entry into the gap: O(1), and scene
// order is not kept (lookups that need it compare object sequence numbers).

#include <cstddef>
#include <vector>

namespace eng {

template <class T>
class LiveList {
 public:
  const std::vector<T*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }

  // `index` lives inside the component and is kept up to date as others leave.
  void add(T& item, std::size_t& index) {
    index = items_.size();
    items_.push_back(&item);
    indices_.push_back(&index);
  }
  void remove(std::size_t index) {
    const std::size_t last = items_.size() - 1;
    if (index != last) {
      items_[index] = items_[last];
      indices_[index] = indices_[last];
      *indices_[index] = index;
    }
    items_.pop_back();
    indices_.pop_back();
  }

 private:
  std::vector<T*> items_;
  std::vector<std::size_t*> indices_;
};

// A component's place in a LiveList. A copy (instantiate) starts unlisted: the copy joins its
// own world's list when it goes live.
template <class T>
class Enlisted {
 public:
  Enlisted() = default;
  Enlisted(const Enlisted&) {}
  // An assignment keeps this component's own place: there is nothing to copy.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Enlisted& operator=(const Enlisted&) { return *this; }
  ~Enlisted() { leave(); }

  void join(LiveList<T>& list, T& item) {
    if (list_) return;
    list_ = &list;
    list.add(item, index_);
  }
  void leave() {
    if (!list_) return;
    list_->remove(index_);
    list_ = nullptr;
  }
  bool listed() const { return list_ != nullptr; }

 private:
  LiveList<T>* list_ = nullptr;
  std::size_t index_ = 0;
};

}  // namespace eng
