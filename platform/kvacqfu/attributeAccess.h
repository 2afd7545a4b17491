#pragma once

#include <string>
#include <variant>
#include <vector>

#include "kvacqfu/tAttributeBase.h"

// How the framework reads and writes an attribute for the user, without knowing its type. The library does not use it.
// A reset is tAttributeBase::resetToDefault.
namespace nKVEXL200 {

// One alternative for each type of attribute; an enumerated value is an int32_t.
using tAnyAttributeValue =
    std::variant<int32_t, uint32_t, uint64_t, double, std::u16string, std::vector<double>, std::vector<std::u16string>>;

// The actual value, after the retrieval strategy.
tAnyAttributeValue readAttribute(tAttributeBase& attribute, tStatus2& status);

// These two run no strategy, and so also tell an attribute's type.
tAnyAttributeValue readDesiredValue(tAttributeBase& attribute);
tAnyAttributeValue readDefaultValue(tAttributeBase& attribute);

// The user's write (see tAttribute::setUserValue). A number of another type is converted, or refused with
// kStatusValueOutOfRange when an integer attribute cannot hold it exactly; one number or text also serves as a list of
// one. Any other type gives kStatusInterfaceCastFailed.
void writeAttribute(tAttributeBase& attribute, const tAnyAttributeValue& value, tStatus2& status);

}  // namespace nKVEXL200
