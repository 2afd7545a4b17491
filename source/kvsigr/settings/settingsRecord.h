#pragma once

#include "kvdrvfu/tPrimitiveSettings.h"
#include "kvsigr/settings/settingsValues.h"

// What the settings records share. They live in headers alone, so that whoever implements a primitive can read one
// without linking the library.
//
// - The order and the types of `fields` are the record's stream format.
// - Flags are 0 or 1, in the width that the stream gives them.
// - A field that ends in PrimitiveID holds the runtime id of another primitive of the same task.
// - `identifier` names the primitive instance; the owner sets it before it registers the record.
// - `trailingReference` is one more primitive id, which the library always leaves at kNoPrimitiveID.
namespace nKVSIGR100 {

// NOLINTBEGIN(misc-unused-using-decls)
using nKVRTL100::kNoPrimitiveID;
using nKVRTL100::tGeneralIdentifier;
using nKVRTL100::tSettingsRecord;
// NOLINTEND(misc-unused-using-decls)

// One element for each physical channel of the model, by channel number.
using tChannelVector = tVector<int32_t>;

}  // namespace nKVSIGR100
