/*
 * Fetches a record for a test and throws for an unknown id, so callers can use the reference
 * unchecked.
 */
#pragma once

#include <stdexcept>

#include "kvsigcaps/tCapsList.h"

inline const nKVSIGR100::tDeviceCaps& capsOf(uint32_t productID) {
  tStatus2 status;
  const nKVSIGR100::tDeviceCaps* caps = nKVSIGR100::getCapsByProductID(productID, status);
  if (caps == nullptr) throw std::invalid_argument("unknown product id");
  return *caps;
}
