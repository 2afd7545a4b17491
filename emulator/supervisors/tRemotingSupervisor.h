#pragma once

#include "emulator/tEmulatedSupervisor.h"
#include "kvacqfu/calibration/iCalibrationManager.h"

namespace nKVEMU100 {

// The far end of a remote calibration: the board's own host, played within this process. It serves each command with a
// new local calibration manager. A record that does not name the board's product and the manager of the board's family
// is refused, so that a peer cannot have any other class created.
class tRemotingSupervisor final : public tEmulatedSupervisor {
  void serve(tExchange& exchange, tStatus2& status) override;
  tInstance<nKVTRM110::iCalibrationManager> createLocalManager(tStatus2& status) const;
};

}  // namespace nKVEMU100
