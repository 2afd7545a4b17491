#pragma once

#include "kvdrvfu/tEnvironmentID.h"
#include "kvsigx/support/tDeviceContext.h"

namespace nKVSIGX100 {

// Kernel or user mode, index 0. Any other capability gives kStatusNotImplemented and the default environment.
nKVRTL100::tEnvironmentID environmentIDFromCapability(int32_t capability, tStatus2& status);

// Where the primitives of the device's class run; kEnvironmentCapabilityUnknown on an error.
int32_t queryEnvironmentCapability(const nKVDCFG100::tStorageHandle& device, iPrimitiveSettingsBroker* broker,
                                   tStatus2& status);

// Creates the named initializer, runs it on the provider and deletes it. A null or empty name does nothing.
void applyAttributeRangeInitializer(iAttributeProvider& provider, const char* className, tStatus2& status);

// Keeps the low byte of each unit.
void convertWideToNarrow(std::u16string_view wide, tString& narrow, tStatus2& status);

// The low 32 bits, with kStatusIntegerOverflow when there are more.
uint32_t narrowToU32(uint64_t value, tStatus2& status, const tRaiseSite& site = {});

// Whether an expert may leave out a coerced write of the attribute's desired value, which a committed task would refuse
// although it changes nothing. A committal strategy hears of every write.
inline bool maySkipUnchangedWrite(const tAttributeBase& attribute) {
  return attribute.isCoerced() && !attribute.committalStrategy;
}
void coerceIfChanged(tAttribute<uint32_t>& attribute, uint32_t value, tStatus2& status);

// The body of an operation that an expert does not offer: `return refuse(kStatusNotImplemented, status);`
inline std::nullptr_t refuse(int32_t code, tStatus2& status, const tRaiseSite& site = {}) {
  raise(status, code, site);
  return nullptr;
}

// Appends the step `code` of each settings manager or route that has one, in the order given.
template <class... Contributors>
void addOperations(iControlOperationAdder& adder, uint32_t code, tStatus2& status,
                   const Contributors&... contributors) {
  (contributors.addOperation(adder, code, status), ...);
}

}  // namespace nKVSIGX100
