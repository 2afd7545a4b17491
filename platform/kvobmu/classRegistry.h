#pragma once

#include <span>
#include <string>
#include <vector>

#include "kvobmu/tObject.h"
#include "kvoslu/memory.h"

namespace nKVOBM100 {

// What the registry knows of a class. The identity's name must outlive the registration.
struct tClassImplementation {
  tClassID id;
  tObject* (*createInstance)(int32_t& status);
  void (*deleteInstance)(tObject* object, int32_t& status);
};

void deleteInstanceVirtual(tObject* object, int32_t& status);
tObject* newAbstractInstance(int32_t& status);
void deleteAbstractInstance(tObject* object, int32_t& status);

template <class T>
constexpr tClassImplementation concreteClass() {
  return {T::___classID, [](int32_t& status) -> tObject* { return create<T>(status).release(); },
          deleteInstanceVirtual};
}

template <class T>
constexpr tClassImplementation abstractClass() {
  return {T::___classID, newAbstractInstance, deleteAbstractInstance};
}

// Registers a table of classes in order, and withdraws them in reverse when it is destroyed. The table must outlive it.
// Of two registrations of one name the later one serves while it lasts.
class tClassRegistrations {
 public:
  explicit tClassRegistrations(std::span<const tClassImplementation> classes);
  ~tClassRegistrations();
  tClassRegistrations(const tClassRegistrations&) = delete;
  tClassRegistrations& operator=(const tClassRegistrations&) = delete;

 private:
  std::span<const tClassImplementation> classes_;
};

// In the order of registration.
std::vector<std::string> registeredClassNames();

// Gives an object back to its own class; nothing for null, or while the status holds an error.
void deleteInstanceThroughClass(tObject* object, int32_t& status);

struct tClassDeleter {
  void operator()(tObject* object) const noexcept {
    int32_t dropped = 0;
    deleteInstanceThroughClass(object, dropped);
  }
};

// Owns an object that was created by name. It converts to tOwned through `tOwned<T>(instance.release())`.
template <class T>
using tInstance = std::unique_ptr<T, tClassDeleter>;

// An instance that is no T goes back to its class and gives kStatusInterfaceCastFailed.
template <class T, class Status>
tInstance<T> newInstanceAs(const tClass& objectClass, Status& status) {
  tInstance<tObject> object(objectClass.newInstance(bareCode(status)));
  T* part = castTo<T>(object.get(), status);
  return tInstance<T>(part && object.release() ? part : nullptr);
}

template <class T, class Status>
tInstance<T> newInstanceAs(std::string_view className, Status& status) {
  return newInstanceAs<T>(tClass::forName(className, bareCode(status)), status);
}

}  // namespace nKVOBM100
