#pragma once
// Static fields with their default where they are declared:
//
//   static inline eng::Static<int> Count_Statue{0};
//   static inline eng::Static<std::string> levelName{"Menu"};
//   static inline eng::Static<eng::Ref<DinoCollider>> myScript;
//
// A Static reads and writes like the value it holds: numbers and flags convert and assign,
// class values (strings, references, arrays) are used through their own members. Every Static
// of the program is listed once, so resetStatics() puts them all back to their defaults (the
// tests do it before each test) and the state dump can tell which ones have changed.

#include <type_traits>
#include <utility>

namespace eng {

class StaticField {
 public:
  StaticField(const StaticField&) = delete;
  StaticField& operator=(const StaticField&) = delete;

  virtual void restoreDefault() = 0;
  virtual bool differsFromDefault() const = 0;

 protected:
  StaticField();
  ~StaticField();
};

// Every Static back to the value it was declared with.
void resetStatics();

template <class T>
class Static;

// Class values: the Static is the value, with its default kept beside it.
template <class T>
requires std::is_class_v<T>
class Static<T> : public T, public StaticField {
 public:
  Static() = default;
  // Explicit, so `flag ? staticValue : value` has one way to meet.
  explicit Static(T value) : T(value), default_(std::move(value)) {}
  using T::operator=;
  Static& operator=(const Static& other) {
    T::operator=(other.value());
    return *this;
  }

  const T& value() const { return *this; }
  const T& defaultValue() const { return default_; }
  void restoreDefault() override { T::operator=(default_); }
  bool differsFromDefault() const override { return !(value() == default_); }

 private:
  T default_{};
};

// Numbers, flags and enums.
template <class T>
requires(!std::is_class_v<T>) class Static<T> : public StaticField {
 public:
  Static() = default;
  explicit Static(T value) : value_(value), default_(value) {}

  operator T&() { return value_; }              // NOLINT: reads as a T
  operator const T&() const { return value_; }  // NOLINT
  Static& operator=(const Static& other) {
    value_ = other.value_;
    return *this;
  }
  Static& operator=(T value) {
    value_ = value;
    return *this;
  }
  Static& operator+=(T step) requires std::is_arithmetic_v<T> {
    value_ += step;
    return *this;
  }
  Static& operator-=(T step) requires std::is_arithmetic_v<T> {
    value_ -= step;
    return *this;
  }
  Static& operator++() requires std::is_arithmetic_v<T> {
    ++value_;
    return *this;
  }
  T operator++(int) requires std::is_arithmetic_v<T> { return value_++; }
  Static& operator--() requires std::is_arithmetic_v<T> {
    --value_;
    return *this;
  }
  T operator--(int) requires std::is_arithmetic_v<T> { return value_--; }

  const T& value() const { return value_; }
  const T& defaultValue() const { return default_; }
  void restoreDefault() override { value_ = default_; }
  bool differsFromDefault() const override { return value_ != default_; }

 private:
  T value_{};
  T default_{};
};

}  // namespace eng
