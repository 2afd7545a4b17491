#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "kvoslu/memory.h"
#include "kvoslu/tMarkedContainer.h"

// An operation that cannot grow the vector answers false, leaves the elements alone and sets the mark.
template <class T>
class tVector : public tMarkedContainer<std::vector<T, tAllocator<T>>> {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  tVector() = default;
  tVector(std::initializer_list<T> values) { assign({values.begin(), values.size()}); }
  explicit tVector(std::span<const T> values) { assign(values); }
  explicit tVector(size_t count) { resize(count); }
  tVector(size_t count, const T& value) { resize(count, value); }

  bool allocationFailed() const { return this->failed_ || std::any_of(begin(), end(), hasAllocationFailed<T>); }

  T* data() { return this->items_.data(); }
  const T* data() const { return this->items_.data(); }
  T* begin() { return data(); }
  const T* begin() const { return data(); }
  T* end() { return data() + this->size(); }
  const T* end() const { return data() + this->size(); }
  T& operator[](size_t index) { return this->items_[index]; }
  const T& operator[](size_t index) const { return this->items_[index]; }
  T& front() { return this->items_.front(); }
  const T& front() const { return this->items_.front(); }
  T& back() { return this->items_.back(); }
  const T& back() const { return this->items_.back(); }

  void assign(std::span<const T> values) {
    this->replace([&] { this->items_.assign(values.begin(), values.end()); });
  }
  bool reserve(size_t count) {
    return this->attempt([&] { this->items_.reserve(count); });
  }
  bool resize(size_t count) {
    return this->attempt([&] { this->items_.resize(count); });
  }
  bool resize(size_t count, const T& value) {
    return this->attempt([&] { this->items_.resize(count, value); });
  }
  bool push_back(T value) {
    return this->attempt([&] { this->items_.push_back(std::move(value)); });
  }
  bool append(std::span<const T> values) {
    return this->attempt([&] { this->items_.insert(this->items_.end(), values.begin(), values.end()); });
  }
  bool insert(const T* position, T value) {
    return this->attempt([&] { this->items_.insert(iteratorAt(position), std::move(value)); });
  }

  void pop_back() { this->items_.pop_back(); }
  void erase(const T* position) { this->items_.erase(iteratorAt(position)); }
  template <class Predicate>
  size_t eraseIf(Predicate predicate) {
    return std::erase_if(this->items_, predicate);
  }

  friend bool operator==(const tVector& a, const tVector& b) { return a.items_ == b.items_; }

 private:
  auto iteratorAt(const T* position) { return this->items_.begin() + (position - data()); }
};
