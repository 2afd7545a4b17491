/*
 * Brackets one primitive between a commit and an uncommit command, inside the open and close of
 * the private runtime. isOpen_ turns true only once the commit has succeeded, and send refuses
 * commands until then.
 */
#include "kvsigr/runtime/tPrimitiveRuntime.h"

namespace nKVSIGR100 {

tPrimitiveRuntime::~tPrimitiveRuntime() {
  tStatus2 dropped;
  close(dropped);
}

bool tPrimitiveRuntime::requireOpen(tStatus2& status, const tRaiseSite& site) const {
  return require(isOpen_, kStatusRuntimeNotOpen, status, site);
}

void tPrimitiveRuntime::open(tStatus2& status) {
  if (status.isFatal()) return;
  close(status);
  runtime_.open(status, [&] { primitiveID_ = kind_.add(runtime_, kind_.name, status); });
  // Goes to the runtime directly, because send would still refuse.
  runtime_.control({primitiveID_, nKVRTL100::kPrimitiveControlCommit}, status);
  isOpen_ = status.isNotFatal();
  // isOpen_ is false here, so this close sends no uncommit.
  if (!isOpen_) close(status);
}

void tPrimitiveRuntime::close(tStatus2& status) {
  // Has to precede the next two steps, which shut send off and destroy the runtime.
  if (isOpen_) onFreshStatus(status, [&](tStatus2& local) { send(nKVRTL100::kPrimitiveControlUncommit, local); });
  isOpen_ = false;
  runtime_.close(status);
}

void tPrimitiveRuntime::send(uint32_t command, const iControlParameterBlock* input, iControlParameterBlock* output,
                             tStatus2& status, const tRaiseSite& site) {
  if (requireOpen(status, site)) runtime_.control({primitiveID_, command}, input, output, status);
}

}  // namespace nKVSIGR100
