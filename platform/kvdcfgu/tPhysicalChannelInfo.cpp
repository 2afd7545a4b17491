#include "kvdcfgu/tPhysicalChannelInfo.h"

namespace nKVDCFG100 {
namespace {

template <class Field, class Value>
void store(Field& field, const Value& value, tStatus2& status) {
  if (status.isFatal()) return;
  field = Field(value);
  checkAllocation(field, status);
}

}  // namespace

void tPhysicalChannelInfo::setName(std::u16string_view name, tStatus2& status) { store(name_, name, status); }

void tPhysicalChannelInfo::setSupportedTerminalConfigurationTypes(std::span<const int32_t> types, tStatus2& status) {
  store(terminalConfigurations_, types, status);
}

void tPhysicalChannelInfo::setExpert(std::string_view className, tStatus2& status) {
  store(expert_, className, status);
}

void tPhysicalChannelInfo::setUsageTypes(std::span<const int32_t> types, tStatus2& status) {
  store(usageTypes_, types, status);
}

bool tPhysicalChannelInfo::allocationFailed() const {
  return name_.allocationFailed() || terminalConfigurations_.allocationFailed() || expert_.allocationFailed() ||
         usageTypes_.allocationFailed();
}

}  // namespace nKVDCFG100
