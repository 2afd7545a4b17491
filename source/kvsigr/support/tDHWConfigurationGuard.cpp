#include "kvsigr/support/tDHWConfigurationGuard.h"

namespace nKVSIGR100 {

tDHWConfigurationGuard::~tDHWConfigurationGuard() {
  if (!configuration_) return;
  if (revert_) onFreshStatus(status_, [&](tStatus2& local) { configuration_->revertConfiguration(local); });
  onFreshStatus(status_, [&](tStatus2& local) { configuration_->finalize(local); });
}

}  // namespace nKVSIGR100
