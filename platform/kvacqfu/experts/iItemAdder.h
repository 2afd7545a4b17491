#pragma once

#include "kvcore.h"

namespace nKVEXL200 {

// The open end of a list that the framework is collecting. It adds nothing while the status holds an error.
template <class Item>
class iItemAdder {
 public:
  virtual ~iItemAdder() = default;
  virtual void add(const Item& item, tStatus2& status) = 0;
};

template <class Item>
class tItemCollector : public iItemAdder<Item> {
 public:
  void add(const Item& item, tStatus2& status) override {
    if (status.isFatal()) return;
    items.push_back(item);
    checkAllocation(items, status);
  }

  tVector<Item> items;
};

}  // namespace nKVEXL200
