#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum tPackageEvent : int32_t {
  kPackageEventLoad = 0,
  kPackageEventUnload = 1,
  kPackageEventStart = 2,
  kPackageEventStop = 3,
  kPackageEventThreadAttach = 4,
  kPackageEventThreadDetach = 5,
};

// Answers a status; a negative one refuses the event.
using tPackageHandler = int32_t (*)(int32_t event);

void pkgModulePackageEventLog(int32_t event, const char* moduleName, const char* build, const char* handlerName,
                              tPackageHandler handler);

[[gnu::format(printf, 5, 6)]] void _oslLogEvent(const char* source, const char* location, int32_t severity,
                                                const char* category, const char* format, ...);

struct tLoggedPackageEvent {
  int32_t event;
  std::string moduleName;
  std::string build;
  std::string handlerName;
};

struct tEventLog {
  std::vector<tLoggedPackageEvent> packageEvents;
  std::vector<std::string> messages;  // "source: " followed by the location and the text
};

// What was logged since the last call.
tEventLog takeEventLog();
