#pragma once

#include <cstddef>
#include <exception>
#include <utility>

// Whether a value, or anything in it, lost content to a failed allocation.
template <class T>
bool hasAllocationFailed(const T& value) {
  if constexpr (requires { value.allocationFailed(); }) {
    return value.allocationFailed();
  } else {
    return false;
  }
}

// What string, vector and map share: a standard container that sets a mark instead of throwing. The mark travels with
// copies and stays until the whole value is assigned anew. A failed copy is empty.
template <class Items>
class tMarkedContainer {
 public:
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

 protected:
  tMarkedContainer() = default;
  tMarkedContainer(const tMarkedContainer& other) { *this = other; }
  tMarkedContainer(tMarkedContainer&&) noexcept = default;
  tMarkedContainer& operator=(tMarkedContainer&&) noexcept = default;
  ~tMarkedContainer() = default;

  tMarkedContainer& operator=(const tMarkedContainer& other) {
    if (this == &other) return *this;
    replace([&] { items_ = other.items_; });
    failed_ = failed_ || other.failed_;
    return *this;
  }

  template <class Change>
  bool attempt(Change&& change) {
    try {
      change();
      return true;
    } catch (const std::exception&) {
      failed_ = true;
      return false;
    }
  }

  template <class Change>
  void replace(Change&& change) {
    failed_ = false;
    if (!attempt(change)) items_.clear();
  }

  Items items_;
  bool failed_ = false;
};
