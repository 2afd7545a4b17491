#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvoslu/statusCodes.h"

namespace nKVDIAG100 {

// A failed check is reported in three steps: whether checks of this level are wanted, the notice, and what follows it.
bool evalCheck(const char* level, const tRaiseSite& site);
void notificationAction(const char* level, const tRaiseSite& site, const char* check);
void continuationAction(const char* level, const tRaiseSite& site);

// The framework's trace. Each thread builds its own line.
class tTrace {
 public:
  static tTrace& getInstance();

  tTrace& putPrefix(const tRaiseSite& site);
  [[gnu::format(printf, 2, 3)]] tTrace& putf(const char* format, ...);
  void endl();

  // The finished lines since the last call.
  std::vector<std::string> takeLines();
  void enableChecks(bool enabled);
};

}  // namespace nKVDIAG100
