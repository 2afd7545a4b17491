#include "kvdiagu/tStatus2.h"
#include "kvoslu/statusAdapterOps.h"

using nKVDIAG100::tStatus2;

namespace {

struct tStatus2View {
  using tObject = tStatus2;

  int32_t code() const { return status.getCode(); }
  tRaiseSite site() const { return {status.getComponent(), status.getFile(), status.getLine()}; }
  int32_t toString(char* buffer, uint32_t size) const {
    status.toString(buffer, size);
    return 0;
  }
  void set(int32_t code, const tRaiseSite& site) const { raise(status, code, site); }
  void clear() const { status.clear(); }

  tStatus2& status;
};

}  // namespace

constinit const tStatusAdapterOps statusAdapterOpsForStatus2 = makeStatusAdapterOps<tStatus2View>();

bool mergeStatusIntoAdapter(tStatusAdapter target, const tStatus2& source) {
  if (target.ops == &statusAdapterOpsForStatus2) return static_cast<tStatus2*>(target.object)->merge(source);
  return target.set(source.getCode(), source.getComponent(), source.getFile(), source.getLine());
}
