#include "kvdcfgu/propertyStorage.h"

namespace nKVDCFG100 {
namespace {

template <class Value, class Read>
Value readStorage(const tStorageHandle& storage, int32_t& status, Read read) {
  Value value{};
  if (!storage) raise(status, kStatusNullPointer);
  if (status >= 0) raiseStorageResult(read(value), status);
  return value;
}

}  // namespace

void raiseStorageResult(int32_t result, int32_t& status) {
  if (result < 0) raise(status, result == kStorageResultPropertyNotPresent ? kStatusPropertyNotFound : result);
}

uint32_t readStorageU32Property(const tStorageHandle& storage, uint32_t propertyID, int32_t& status) {
  return readStorage<uint32_t>(storage, status, [&](auto& out) { return storage->readU32Property(propertyID, out); });
}

tGUID readStorageGUID(const tStorageHandle& storage, int32_t& status) {
  return readStorage<tGUID>(storage, status, [&](auto& out) { return storage->getGUID(out); });
}

tStorageHandle getRelatedStorage(const tStorageHandle& storage, int32_t& status) {
  return readStorage<tStorageHandle>(storage, status, [&](auto& out) { return storage->getRelatedObject(out); });
}

}  // namespace nKVDCFG100
