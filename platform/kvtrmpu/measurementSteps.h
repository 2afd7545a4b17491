#pragma once

#include "kvdrvfu/tDriverProxy.h"
#include "kvtrmpu/tResults.h"

namespace nKVTRMP100 {

// Adds one point to the result of each of the step's channels. The step's data supplier says whether that point is
// acquired, by an input task of its own, or is the step's reference value. A class name that the procedure does not
// know gives kStatusClassNotFound, an acquisition that ends early kStatusCalibrationMeasurementFailed.
void runMeasurementStep(const tCalibrationContext& step, const nKVRTL120::tDriverProxy& device, tResults& results,
                        tStatus2& status);

}  // namespace nKVTRMP100
