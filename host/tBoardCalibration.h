#pragma once

#include "emulator/tBoard.h"
#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvacqfu/calibration/iCalibrationManagerBroker.h"
#include "kvdrvfu/tDriverBroker.h"

namespace nHost {

// A board's calibration manager, reached as the framework reaches it: through the broker of an attached driver client.
// After an error there is none.
class tBoardCalibration {
 public:
  tBoardCalibration(const nKVEMU100::tBoard& board, tStatus2& status)
      : client_(nKVRTL120::tDriverBroker::attachDriverClient(board.guid(), board.getHostName(), status)) {
    if (!client_) return;
    auto* broker = nKVRTL120::getInterfaceAs<nKVTRM100::iCalibrationManagerBroker>(*client_, status);
    if (broker) manager_ = castTo<nKVTRM110::iCalibrationManager>(broker->getCalibrationManager(status), status);
  }

  nKVTRM110::iCalibrationManager* operator->() const { return manager_; }

 private:
  tInstance<nKVRTL120::iDriverClient> client_;
  nKVTRM110::iCalibrationManager* manager_ = nullptr;
};

}  // namespace nHost
