#pragma once

#include <algorithm>
#include <map>

#include "kvoslu/memory.h"
#include "kvoslu/tMarkedContainer.h"

// An ordered map with unique keys; lookups take anything that compares with the key.
template <class Key, class Value>
class tMap : public tMarkedContainer<std::map<Key, Value, std::less<>, tAllocator<std::pair<const Key, Value>>>> {
 public:
  bool allocationFailed() const {
    return this->failed_ || std::any_of(begin(), end(), [](const auto& entry) {
             return hasAllocationFailed(entry.first) || hasAllocationFailed(entry.second);
           });
  }

  auto begin() { return this->items_.begin(); }
  auto begin() const { return this->items_.begin(); }
  auto end() { return this->items_.end(); }
  auto end() const { return this->items_.end(); }

  // Null when there is no such entry.
  template <class K>
  const Value* find(const K& key) const {
    const auto entry = this->items_.find(key);
    return entry == end() ? nullptr : &entry->second;
  }
  template <class K>
  Value* find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
  }

  // Adds or replaces an entry; false, with the mark set, when there is no room for it.
  bool set(Key key, Value value) {
    return this->attempt([&] { this->items_.insert_or_assign(std::move(key), std::move(value)); });
  }

  template <class K>
  void erase(const K& key) {
    if (const auto entry = this->items_.find(key); entry != end()) this->items_.erase(entry);
  }
};
