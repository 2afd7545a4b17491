#include "kvoslu/statusCodes.h"

const char* statusCodeName(int32_t code) {
  switch (code) {
#define KV_STATUS(name, value) \
  case name:                   \
    return #name;
#include "kvoslu/statusCodes.def"
#undef KV_STATUS
    case kStatusSuccess: return "kStatusSuccess";
    default: return "";
  }
}
