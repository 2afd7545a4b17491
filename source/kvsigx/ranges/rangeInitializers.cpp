/*
 * Writes the tables of default and allowed values into the attributes of a provider. applySettings
 * walks the rows of a table, asks the provider for each attribute and hands it to the applySetting
 * overload that fits the row's kind. The macro at the end generates the initialize methods that
 * tie a family and an attribute group to their table.
 */
#include "kvsigx/ranges/rangeInitializers.h"

#include "kvacqfu/tAttribute.h"
#include "kvsigx/ranges/aiChannelRanges.h"
#include "kvsigx/ranges/aoChannelRanges.h"
#include "kvsigx/ranges/dataTransferRanges.h"
#include "kvsigx/ranges/timingRanges.h"
#include "kvsigx/ranges/triggerRanges.h"

namespace nKVSIGX100::nRanges {
namespace {

using nKVEXL200::tAttributeBase;

// Null on an error. A default that could not be built leaves the attribute alone.
template <class T>
nKVEXL200::tAttribute<T>* setDefault(tAttributeBase& untyped, const T& value, tStatus2& status) {
  auto* attribute = nKVEXL200::castToAttribute<T>(&untyped, status);
  if (!attribute || !attribute->checkValueAllocation(value, status)) return nullptr;
  attribute->setDefaultValue(value, status);
  return attribute;
}

// The default goes in before the range. At most one of the two tests matches, and a setting that
// holds neither an interval nor a list leaves the range as it was.
template <class T>
void applySetting(const tNumberSetting<T>& setting, tAttributeBase& untyped, tStatus2& status) {
  auto* attribute = setDefault(untyped, setting.defaultValue, status);
  if (!attribute) return;
  if (const auto* interval = std::get_if<tInterval<T>>(&setting.allowed)) attribute->setRange(*interval, status);
  if (const auto* list = std::get_if<tList<T>>(&setting.allowed)) attribute->setRange(*list, status);
}

// Without a list of allowed texts only the default is set.
void applySetting(const tTextSetting& setting, tAttributeBase& untyped, tStatus2& status) {
  auto* attribute = setDefault(untyped, tCaseInsensitiveBasicString(setting.defaultValue), status);
  if (attribute && setting.allowed) attribute->setRange(*setting.allowed, status);
}

void applySetting(const tTextListSetting&, tAttributeBase& untyped, tStatus2& status) {
  setDefault(untyped, nKVEXL200::tStringList(1), status);
}

// Stops at the first fatal status, so the rows after it are not applied. A row whose attribute
// comes back null is passed over.
void applySettings(tAttributeSettings rows, nKVEXL200::iAttributeProvider& provider, tStatus2& status) {
  for (const tAttributeSetting& row : rows) {
    if (status.isFatal()) return;
    if (tAttributeBase* attribute = provider.getAttribute(row.id, status)) {
      std::visit([&](const auto& setting) { applySetting(setting, *attribute, status); }, row.setting);
    }
  }
}

}  // namespace
}  // namespace nKVSIGX100::nRanges

// The family is a namespace and the group is pasted into the class name, so a group X defines
// tXAttributeRangeInitializer::initialize. The class has to be declared already, since only its
// member is defined here.
#define KV_RANGE_INITIALIZER(family, group, table)                                                                  \
  void nKVSIGX100::family::t##group##AttributeRangeInitializer::initialize(nKVEXL200::iAttributeProvider& provider, \
                                                                           tStatus2& status) {                      \
    nRanges::applySettings(nRanges::table, provider, status);                                                       \
  }
#include "kvsigx/ranges/rangeInitializers.def"
#undef KV_RANGE_INITIALIZER
