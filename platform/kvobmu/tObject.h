#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "kvoslu/statusCodes.h"

namespace nKVOBM100 {

// The identity of a class: a hash of its full name, so that it is the same in every module without any shared data.
class tClassID {
 public:
  constexpr tClassID() = default;
  constexpr explicit tClassID(std::string_view name) : name_(name), hash_(0xCBF29CE484222325) {
    for (const char c : name) hash_ = (hash_ ^ static_cast<uint8_t>(c)) * 0x100000001B3;  // FNV-1a
  }

  constexpr std::string_view name() const { return name_; }
  constexpr bool operator==(const tClassID& other) const { return hash_ == other.hash_; }

 private:
  std::string_view name_;
  uint64_t hash_ = 0;
};

class tObject;

// A handle on a class. Those of interfaces, which need no registration, serve to ask an object for that interface.
class tClass {
 public:
  constexpr tClass() = default;
  constexpr explicit tClass(const tClassID& id) : id_(id) {}

  template <class T>
  static constexpr tClass of() {
    return tClass(T::___classID);
  }
  // An unknown name gives an empty handle and kStatusClassNotFound.
  static tClass forName(std::string_view name, int32_t& status);

  // The instance goes back through deleteInstance, which leaves it alone while the status holds an error.
  tObject* newInstance(int32_t& status) const;
  void deleteInstance(tObject* object, int32_t& status) const;

  constexpr const tClassID& getID() const { return id_; }
  constexpr std::string_view getName() const { return id_.name(); }
  template <class T>
  constexpr bool is() const {
    return id_ == T::___classID;
  }
  constexpr bool operator==(const tClass&) const = default;

 private:
  tClassID id_;
};

// The virtual root of every interface and of every class that is created by name.
class tObject {
 public:
  static constexpr tClassID ___classID{"nKVOBM100::tObject"};
  const void* ___KOBXCast(const tClassID& id) const { return id == ___classID ? this : nullptr; }

  virtual const void* ___KOBXDynamicCast(const tClassID& id) const = 0;
  void* ___KOBXDynamicCast(const tClassID& id) {
    return const_cast<void*>(static_cast<const tObject*>(this)->___KOBXDynamicCast(id));
  }
  virtual tClass getClass(int32_t& status) const = 0;
  tObject* ___OBMGetTObject() { return this; }
  virtual ~tObject() = default;
};

// The object itself for its own identity, else the first answer of its bases.
template <class... Bases, class Self>
const void* castThroughBases(const Self* self, const tClassID& id) {
  if (id == Self::___classID) return self;
  const void* part = nullptr;
  (void)(... || (part = static_cast<const Bases*>(self)->___KOBXCast(id)));
  return part;
}

// The part of `object` that is a T; null when it is none, or when `object` is null.
template <class T, class From>
auto* castTo(From* object) {
  using tResult = std::conditional_t<std::is_const_v<From>, const T, T>;
  const From* source = object;
  const void* part = source ? source->___KOBXDynamicCast(T::___classID) : nullptr;
  return const_cast<tResult*>(static_cast<const T*>(part));
}

// The same, with kStatusInterfaceCastFailed for null; also null when the status already holds an error.
template <class T, class From, class Status>
auto* castTo(From* object, Status& status) {
  auto* part = castTo<T>(bareCode(status) < 0 ? nullptr : object);
  if (!part) raise(bareCode(status), kStatusInterfaceCastFailed);
  return part;
}

}  // namespace nKVOBM100

// The first statement of an interface or abstract class: its full name, then its direct bases that derive from tObject.
// Leaves the access public.
#define KV_INTERFACE(Name, ...) KV_INTERFACE_NAMED(#Name, __VA_ARGS__)

// The same for a concrete class, which also answers casts and getClass.
#define KV_CLASS(Name, ...) KV_CLASS_NAMED(#Name, __VA_ARGS__)

// For templates, whose name is a constant expression of their arguments.
#define KV_INTERFACE_NAMED(name, ...)                                  \
 public:                                                               \
  const void* ___KOBXCast(const ::nKVOBM100::tClassID& wanted) const { \
    return ::nKVOBM100::castThroughBases<__VA_ARGS__>(this, wanted);   \
  }                                                                    \
  static constexpr ::nKVOBM100::tClassID ___classID { name }

#define KV_CLASS_NAMED(name, ...)                                                                                    \
 public:                                                                                                             \
  using ::nKVOBM100::tObject::___KOBXDynamicCast;                                                                    \
  const void* ___KOBXDynamicCast(const ::nKVOBM100::tClassID& wanted) const override { return ___KOBXCast(wanted); } \
  ::nKVOBM100::tClass getClass(int32_t&) const override { return ::nKVOBM100::tClass(___classID); }                  \
  KV_INTERFACE_NAMED(name, __VA_ARGS__)
