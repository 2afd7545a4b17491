#pragma once

#include "kvcore.h"

namespace nKVDCFG100 {

inline constexpr uint32_t kStoragePropertyProductID = 0x58C00010;
// 0 unless it was set. Non-zero keeps the experts from consulting the hardware.
inline constexpr uint32_t kStoragePropertySimulated = 0x58C00025;

// Storage operations answer a result that is negative on failure.
inline constexpr auto kStorageResultPropertyNotPresent = static_cast<int32_t>(0x80040309);

class iReferenceCounted {
 public:
  virtual void addReference() = 0;
  virtual void release() = 0;

 protected:
  ~iReferenceCounted() = default;
};

// Holds one reference to an object, or none.
template <class T>
class tReference {
 public:
  tReference() = default;
  // Adds a reference of its own.
  explicit tReference(T* object) : object_(object) {
    if (object_) object_->addReference();
  }
  tReference(const tReference& other) : tReference(other.object_) {}
  tReference(tReference&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  tReference& operator=(tReference other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~tReference() {
    if (object_) object_->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

class iPropertyStorage;
using tStorageHandle = tReference<iPropertyStorage>;

// The stored properties of one device, or of the class of devices that it belongs to.
class iPropertyStorage : public iReferenceCounted {
 public:
  virtual int32_t getGUID(tGUID& guid) const = 0;
  // A device's related object is its class; a class has none.
  virtual int32_t getRelatedObject(tStorageHandle& related) const = 0;
  virtual int32_t readU32Property(uint32_t propertyID, uint32_t& value) const = 0;

 protected:
  ~iPropertyStorage() = default;
};

// The storage of the whole configuration.
class iConfigurationStorage : public iReferenceCounted {
 public:
  // A device that is not installed leaves the handle empty, and is no failure.
  virtual int32_t findDevice(const tGUID& device, tStorageHandle& node) const = 0;

 protected:
  ~iConfigurationStorage() = default;
};

// A failed result becomes the status, kStorageResultPropertyNotPresent as kStatusPropertyNotFound.
void raiseStorageResult(int32_t result, int32_t& status);

// These raise a failed result likewise, and kStatusNullPointer for an empty handle.
uint32_t readStorageU32Property(const tStorageHandle& storage, uint32_t propertyID, int32_t& status);
tGUID readStorageGUID(const tStorageHandle& storage, int32_t& status);
tStorageHandle getRelatedStorage(const tStorageHandle& storage, int32_t& status);

}  // namespace nKVDCFG100
