/*
 * Reports the installed version range and checks whether a caller's wanted range overlaps it.
 * compareVersion puts the outcome into the caller's status and traces a failure with both ranges.
 */
#include "package/version.h"

#include "kvdiagu/tTrace.h"
#include "kvsigr/support/versionWords.h"

namespace nKVSIGR100 {
namespace {

// Holds the text inside the object, so a temporary's pointer stays valid until the end of the full
// expression, which covers the whole putf call.
struct tVersionText {
  explicit tVersionText(const tHBVersion& version) { version.toString(text, sizeof text); }
  char text[16];
};

// Two ranges overlap when neither ends before the other begins. If 3 to 5 is installed, a wanted 1
// to 3 passes, 1 to 2 is too old and 6 to 7 is too new. A reversed range is refused first, since
// the other tests assume its order.
int32_t checkRange(const tHBVersion& newestWanted, const tHBVersion& oldestWanted) {
  if (newestWanted < oldestWanted) return kStatusGenericFailure;
  if (newestWanted < kOldestCompatibleVersion) return kStatusCallerVersionTooOld;
  if (oldestWanted > kCurrentVersion) return kStatusCallerVersionTooNew;
  return kStatusSuccess;
}

void traceFailure(const tHBVersion& newestWanted, const tHBVersion& oldestWanted, int32_t status,
                  const char* componentName, const tRaiseSite& site = {}) {
  constexpr const char* kLevel = "warning";
  if (!nKVDIAG100::evalCheck(kLevel, site)) return;
  nKVDIAG100::notificationAction(kLevel, site, "CHECK(oslStatusIsNonfatal(status))");
  nKVDIAG100::continuationAction(kLevel, site);

  auto& trace =
      nKVDIAG100::tTrace::getInstance().putPrefix(site).putf("version check failed with status = %d. ", status);
  if (componentName) {
    trace.putf("Component '%s'", componentName);
  } else {
    trace.putf("The calling component");
  }
  trace.putf(" desires the range %s - %s however the installed range is %s - %s", tVersionText(oldestWanted).text,
             tVersionText(newestWanted).text, tVersionText(kOldestCompatibleVersion).text,
             tVersionText(kCurrentVersion).text);
  trace.endl();
}

}  // namespace

tHBVersion getCurrentVersion(int32_t&) { return kCurrentVersion; }

tHBVersion getOldestCompatibleVersion(int32_t&) { return kOldestCompatibleVersion; }

void compareVersion(const tHBVersion& newestWanted, const tHBVersion& oldestWanted, int32_t& status,
                    const char* componentName) {
  // An earlier error is kept and skips the check, so the trace below can only report a failure
  // found here.
  if (status < 0) return;
  raise(status, checkRange(newestWanted, oldestWanted));
  if (status < 0) traceFailure(newestWanted, oldestWanted, status, componentName);
}

}  // namespace nKVSIGR100
