#include "kvacqfu/experts/tCapabilitiesAccessor.h"

#include <utility>

namespace nKVSMV100 {
namespace {

thread_local int32_t environmentCapability = kEnvironmentCapabilityKernelMode;

}  // namespace

void tCapabilitiesAccessor::getClassI32Attribute(const tURL&, const tGUID&, uint32_t capability, int32_t& value,
                                                 tStatus2& status) {
  if (require(capability == kCapabilityEnvironment, kStatusPropertyNotFound, status)) value = environmentCapability;
}

tEnvironmentCapabilityOverride::tEnvironmentCapabilityOverride(int32_t value)
    : previous_(std::exchange(environmentCapability, value)) {}

tEnvironmentCapabilityOverride::~tEnvironmentCapabilityOverride() { environmentCapability = previous_; }

}  // namespace nKVSMV100
