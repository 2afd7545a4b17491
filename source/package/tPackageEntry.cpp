/*
 * Translates loader notifications into package events for the handler and remembers how far the
 * attach got. A process attach sends load and then start; the detach undoes in reverse order only
 * what was completed. Failures are logged with the module's file name.
 */
#include "package/tPackageEntry.h"

#include "kvoslu/statusCodes.h"

namespace nKVSIGR100 {
namespace {

constexpr size_t kFileNameSize = 260;
constexpr int32_t kFailureSeverity = 10;

// Fixed texts of the framework's entry template, not positions in this file.
constexpr const char* kProcessAttachLocation = R"(.\source\package\windows\tmplW32:84 - )";
constexpr const char* kThreadAttachLocation = R"(.\source\package\windows\tmplW32:94 - )";

}  // namespace

int32_t hbMain(int32_t) { return kStatusSuccess; }

bool tPackageEntry::processAttach() {
  startCompleted_ = false;
  // Start is sent only if load was accepted. If start is refused, loadCompleted_ stays true, so
  // the later detach sends unload but no stop.
  loadCompleted_ = attachStep(kPackageEventLoad);
  startCompleted_ = loadCompleted_ && attachStep(kPackageEventStart);
  return startCompleted_;
}

bool tPackageEntry::threadAttach() const {
  return accepted(handler_(kPackageEventThreadAttach), kThreadAttachLocation, "DLL_THREAD_ATTACH");
}

void tPackageEntry::threadDetach() const { handler_(kPackageEventThreadDetach); }

void tPackageEntry::processDetach() const {
  if (startCompleted_) {
    handler_(kPackageEventStop);
    log(kPackageEventStop);
  }
  if (loadCompleted_) {
    handler_(kPackageEventUnload);
    log(kPackageEventUnload);
  }
}

void tPackageEntry::log(tPackageEvent event) const {
  pkgModulePackageEventLog(event, "kvsigru.dll", KV_BUILD_STRING, "hbMain", handler_);
}

bool tPackageEntry::attachStep(tPackageEvent event) const {
  log(event);
  return accepted(handler_(event), kProcessAttachLocation, "DLL_PROCESS_ATTACH");
}

bool tPackageEntry::accepted(int32_t status, const char* location, const char* reason) const {
  // Zero and positive statuses, warnings included, let the attach go on; only a negative one is
  // logged and refused.
  if (status >= 0) return true;
  char fileName[kFileNameSize] = "";
  _oslLogEvent("hbpkg32u", location, kFailureSeverity, "", "DllMain(%s) of %s failed with status %d\n", reason,
               queryFileName_(std::span(fileName)) ? fileName : "Unknown", status);
  return false;
}

}  // namespace nKVSIGR100
