/*
 * Walks the pointers of an expert's attributes to look one up by id, give them their owner or
 * export them.
 */
#include "kvsigx/support/tAttributeTable.h"

namespace nKVSIGX100 {

tAttributeBase* tAttributeTable::find(tAttributeID id, const tStatus2& status) const {
  if (status.isFatal()) return nullptr;
  // Stops at count_, because the slots behind it are null.
  for (tAttributeBase* attribute : std::span(attributes_).first(count_)) {
    if (attribute->id == id) return attribute;
  }
  return nullptr;
}

void tAttributeTable::setOwner(iPrimitiveSettingsBroker* broker, const tStatus2& status) const {
  if (status.isFatal()) return;
  for (tAttributeBase* attribute : std::span(attributes_).first(count_)) attribute->owner = broker;
}

void tAttributeTable::exportTo(iObjectWriter& writer, tStatus2& status) const {
  for (const tAttributeBase* attribute : std::span(attributes_).first(exportedCount_)) {
    // Tested for each attribute, so after a fatal error no further one is exported.
    if (status.isNotFatal()) attribute->exportUserDesiredValue(writer, status);
  }
}

}  // namespace nKVSIGX100
