#pragma once

#include "fuzz/support/tInput.h"
#include "kvacqfu/attributeAccess.h"

// Mostly the name of a terminal or a channel.
std::u16string anyText(tInput& input);

// A value of the attribute's type, and mostly one that its range lets through.
nKVEXL200::tAnyAttributeValue anyValueFor(nKVEXL200::tAttributeBase& attribute, tInput& input);

std::string describeValue(const nKVEXL200::tAnyAttributeValue& value);
