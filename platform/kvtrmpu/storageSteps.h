#pragma once

#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvtrmpu/tResults.h"

namespace nKVTRMP100 {

// Puts the step's item into the open storage's image: the present date or temperature, a text as it was, or the
// constant that the step's storage strategies make of its result. A constant without a result stays as it is.
void runStorageStep(const tCalibrationContext& step, const tResults& results,
                    nKVTRM110::iCalibrationInfoProvider& provider, nKVTRM110::iCalibrationStorage& storage,
                    tStatus2& status);

}  // namespace nKVTRMP100
