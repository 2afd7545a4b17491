#include "kvobmu/generateGUID.h"

#include <atomic>

namespace nKVOBM100 {

// Every host is this process, so a counter is unique enough.
tGUID generateGUID() {
  static std::atomic<uint64_t> issued;
  const uint64_t serial = ++issued;
  return tGUID({0x4B564755, 0x40000000, static_cast<uint32_t>(serial >> 32), static_cast<uint32_t>(serial)});
}

}  // namespace nKVOBM100
