#include "kvoslu/tStatusAdapter.h"

#include "kvoslu/statusAdapterOps.h"

namespace {

constexpr tRaiseSite kNowhere{"", "", 0};

struct tRecordView {
  using tObject = tStatus;

  int32_t code() const { return status.code; }
  tRaiseSite site() const {
    return status.hasLocation() ? tRaiseSite{status.component, status.file, status.line} : kNowhere;
  }
  int32_t toString(char* buffer, uint32_t size) const { return statusToString(status, buffer, size); }
  void set(int32_t code, const tRaiseSite& site) const {
    setStatusWithLocation(status, code, site.component, site.file, site.line);
  }
  void clear() const {
    status.code = kStatusSuccess;
    if (!status.hasLocation()) return;
    status.component[0] = '\0';
    status.file[0] = '\0';
    status.line = 0;
    status.stack[0] = 0;
  }

  tStatus& status;
};

struct tCodeView {
  using tObject = int32_t;

  int32_t code() const { return status; }
  static tRaiseSite site() { return kNowhere; }
  static int32_t toString(char*, uint32_t) { return 0; }
  void set(int32_t code, const tRaiseSite&) const { status = code; }
  void clear() const { status = kStatusSuccess; }

  int32_t& status;
};

bool never(const void*) { return false; }

const char* noText(const void*) { return ""; }

}  // namespace

constinit const tStatusAdapterOps statusAdapterOpsForStatus = makeStatusAdapterOps<tRecordView>();

constinit const tStatusAdapterOps statusAdapterOpsForCode = makeStatusAdapterOps<tCodeView>();

constinit const tStatusAdapterOps statusAdapterOpsForNone = {
    .getCode = [](const void*) { return kStatusSuccess; },
    .getComponent = noText,
    .getFile = noText,
    .getLine = [](const void*) { return uint32_t{0}; },
    .toString = [](const void*, char*, uint32_t) { return int32_t{0}; },
    .isFatal = never,
    .isNotFatal = never,
    .isWarning = never,
    .isNotWarning = never,
    .isSuccess = never,
    .set = [](void*, int32_t, const char*, const char*, uint32_t) { return false; },
    .clear = [](void*) {},
};
