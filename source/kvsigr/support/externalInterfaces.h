#pragma once

#include "kvcore.h"

// Interfaces that the library registers by name, but that only classes outside it implement and call.
namespace nKVSIGR100 {

class iEventGeneratorSupervisor : public virtual tObject {
  KV_INTERFACE(nKVSIGR100::iEventGeneratorSupervisor, tObject);
};

class iRoutableRegistrar : public virtual tObject {
  KV_INTERFACE(nKVSIGR100::iRoutableRegistrar, tObject);
};

}  // namespace nKVSIGR100
