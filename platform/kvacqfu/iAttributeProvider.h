#pragma once

#include "kvacqfu/attributeIDs.h"
#include "kvcore.h"

namespace nKVEXL200 {

class tAttributeBase;

// Hands out attributes by id. It is no tObject, so no cast reaches it.
class iAttributeProvider {
 public:
  virtual ~iAttributeProvider() = default;
  // No expert of the library has attribute variants; each refuses in its own way.
  virtual tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) = 0;
  // The attribute stays the provider's. Null, without an error, for an id that it does not own.
  virtual tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) = 0;
};

}  // namespace nKVEXL200
