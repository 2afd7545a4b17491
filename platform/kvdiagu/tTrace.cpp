#include "kvdiagu/tTrace.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "kvoslu/formatText.h"

namespace nKVDIAG100 {
namespace {

std::atomic<bool> checksEnabled = true;
std::mutex mutex;
std::map<std::thread::id, std::string> openLines;
std::vector<std::string> lines;

}  // namespace

bool evalCheck(const char*, const tRaiseSite&) { return checksEnabled; }

void notificationAction(const char* level, const tRaiseSite& site, const char* check) {
  tTrace::getInstance().putPrefix(site).putf("%s: %s", level, check).endl();
}

// The framework could halt here; the stand-in always goes on.
void continuationAction(const char*, const tRaiseSite&) {}

tTrace& tTrace::getInstance() {
  static tTrace instance;
  return instance;
}

tTrace& tTrace::putPrefix(const tRaiseSite& site) { return putf("[%s %s:%u] ", site.component, site.file, site.line); }

tTrace& tTrace::putf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::lock_guard lock(mutex);
  openLines[std::this_thread::get_id()] += formatText(format, arguments);
  va_end(arguments);
  return *this;
}

void tTrace::endl() {
  const std::lock_guard lock(mutex);
  lines.push_back(std::move(openLines[std::this_thread::get_id()]));
  openLines.erase(std::this_thread::get_id());
}

std::vector<std::string> tTrace::takeLines() {
  const std::lock_guard lock(mutex);
  return std::exchange(lines, {});
}

void tTrace::enableChecks(bool enabled) { checksEnabled = enabled; }

}  // namespace nKVDIAG100
