/*
 * Helpers shared by the experts: they find where a device's primitives run, run range initializers
 * by class name, and convert or write values with checks. Errors travel in the status argument,
 * and several helpers still return a value after an error, so callers must look at the status
 * before they use it.
 */
#include "kvsigx/support/expertSupport.h"

#include <algorithm>
#include <limits>

#include "kvacqfu/experts/iPrimitiveSettingsManager.h"
#include "kvacqfu/iAttributeRangeInitializer.h"

namespace nKVSIGX100 {

using nKVRTL100::tEnvironmentID;

tEnvironmentID environmentIDFromCapability(int32_t capability, tStatus2& status) {
  const bool kernelMode = capability == nKVSMV100::kEnvironmentCapabilityKernelMode;
  const bool userMode = capability == nKVSMV100::kEnvironmentCapabilityUserMode;
  if (!require(kernelMode || userMode, kStatusNotImplemented, status)) return {};
  return {kernelMode ? tEnvironmentID::kKernelMode : tEnvironmentID::kUserMode, 0, status};
}

int32_t queryEnvironmentCapability(const nKVDCFG100::tStorageHandle& device, iPrimitiveSettingsBroker* broker,
                                   tStatus2& status) {
  // Set before the first step that can fail, so the early return below hands back unknown.
  int32_t capability = nKVSMV100::kEnvironmentCapabilityUnknown;
  const tGUID deviceClass = readStorageGUID(getRelatedStorage(device, status.code()), status.code());
  auto* manager = castTo<nKVEXL200::iPrimitiveSettingsManager>(broker, status);
  if (!manager) return capability;

  const tWString urlText = manager->getURL(status);
  checkAllocation(urlText, status);
  const nKVSMV100::tURL url(urlText, status);
  nKVSMV100::tCapabilitiesAccessor::getClassI32Attribute(url, deviceClass, nKVSMV100::kCapabilityEnvironment,
                                                         capability, status);
  return capability;
}

void applyAttributeRangeInitializer(iAttributeProvider& provider, const char* className, tStatus2& status) {
  if (status.isFatal() || !className || *className == '\0') return;
  auto initializer = newInstanceAs<nKVEXL200::iAttributeRangeInitializer>(std::string_view(className), status);
  if (!initializer) return;
  // No return follows a failed initialize, so the instance is deleted in that case too. It is
  // released from its holder first, which leaves the deletion to its class.
  initializer->initialize(provider, status);
  onFreshStatus(status, [&](tStatus2& local) { deleteInstanceThroughClass(initializer.release(), local.code()); });
}

void convertWideToNarrow(std::u16string_view wide, tString& narrow, tStatus2& status) {
  // The size is counted in UTF-16 units, one char for each, so the transform below fills the
  // string exactly.
  if (status.isFatal() || !require(narrow.resize(wide.size()), kStatusOutOfMemory, status)) return;
  // The cast drops the high byte: 0x0141 becomes 0x41.
  std::transform(wide.begin(), wide.end(), narrow.data(), [](char16_t unit) { return static_cast<char>(unit); });
}

uint32_t narrowToU32(uint64_t value, tStatus2& status, const tRaiseSite& site) {
  // The cast below runs even when this check fails: 4294967296 raises the overflow and returns 0.
  require(value <= std::numeric_limits<uint32_t>::max(), kStatusIntegerOverflow, status, site);
  return static_cast<uint32_t>(value);
}

void coerceIfChanged(tAttribute<uint32_t>& attribute, uint32_t value, tStatus2& status) {
  // An equal value is left out only if the attribute is already coerced and has no committal
  // strategy; otherwise it is written again.
  if (!maySkipUnchangedWrite(attribute) || attribute.desiredValue != value) attribute.setCoercedValue(value, status);
}

}  // namespace nKVSIGX100
