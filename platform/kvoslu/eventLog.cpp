#include "kvoslu/eventLog.h"

#include <mutex>
#include <utility>

#include "kvoslu/formatText.h"

namespace {

std::mutex mutex;
tEventLog eventLog;

}  // namespace

void pkgModulePackageEventLog(int32_t event, const char* moduleName, const char* build, const char* handlerName,
                              tPackageHandler) {
  const std::lock_guard lock(mutex);
  eventLog.packageEvents.push_back({event, moduleName, build, handlerName});
}

void _oslLogEvent(const char* source, const char* location, int32_t, const char*, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::lock_guard lock(mutex);
  eventLog.messages.push_back(std::string(source) + ": " + location + formatText(format, arguments));
  va_end(arguments);
}

tEventLog takeEventLog() {
  const std::lock_guard lock(mutex);
  return std::exchange(eventLog, {});
}
