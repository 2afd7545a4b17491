#pragma once

#include "kvcore.h"

namespace nKVSMVAI100 {

inline constexpr uint32_t kNoToken = 0;

// Hands out the numbers that stand for objects in the framework's C interface. Any thread may use it.
struct tTokenManager {
  // A token that no other object holds; kNoToken on any error. The object is not owned.
  static uint32_t addPointer(tObject* object, tStatus2& status);
  // Works whatever the status holds, so that a session always ends. Nothing for kNoToken; kStatusInvalidSessionHandle
  // for a token that is not held.
  static void deleteToken(uint32_t token, tStatus2& status);
  // Null for a token that is not held.
  static tObject* findPointer(uint32_t token);
};

}  // namespace nKVSMVAI100
