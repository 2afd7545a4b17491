#pragma once

#include "kvcore.h"
#include "kvsigcaps/tDeviceCaps.h"

namespace nKVSIGR100 {

// The adjustments that an external calibration of the 8347 group still lacks.
class t8347ExternalCalStepChecklist {
 public:
  struct tStep {
    uint32_t gainCode;
    int32_t coupling;

    bool operator==(const tStep&) const = default;
  };

  // Appends a DC and an AC step for every selectable input range; nothing without a record or without inputs.
  void build(const tDeviceCaps* caps, tStatus2& status);
  // kStatusCalibrationStepNotExpected for a step that is done already, or that the model does not have.
  void checkOff(uint32_t gainCode, int32_t coupling, tStatus2& status);

  std::span<const tStep> outstanding() const { return outstanding_; }

 private:
  tVector<tStep> outstanding_;
};

}  // namespace nKVSIGR100
