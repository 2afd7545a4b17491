#pragma once

#include "fuzz/support/tInput.h"
#include "kvacqfu/attributeAccess.h"

// A value of the attribute's type, and mostly one that its range lets through.
nKVEXL200::tAnyAttributeValue anyValueFor(nKVEXL200::tAttributeBase& attribute, tInput& input);

std::string describeValue(const nKVEXL200::tAnyAttributeValue& value);
