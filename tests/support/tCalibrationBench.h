#pragma once

#include "emulator/tEEPROM.h"
#include "host/tBoardCalibration.h"
#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/values/tCalibrationContext.h"
#include "tests/support/tMeasurementBoard.h"

// Adjustment steps as the framework describes them.
tCalibrationContext referenceStep(int32_t adjustmentKind, double reference);
// The values are level 1, its reading, level 2 and its reading.
tCalibrationContext outputStep(const char16_t* channel, double attenuation, const tVector<double>& values);
// Those of the 834x and 830x.
tCalibrationContext toneStep(double volts);
tCalibrationContext dcOffsetStep();
tCalibrationContext rangeStep(double decibels, int32_t coupling, double volts);
tCalibrationContext outputStepOfChannelType(double decibels, const tVector<double>& values);

// A board on the virtual clock, with the calibration manager that its driver client hands out. Every operation runs on
// a status of its own, which stays in `status`, and answers its code.
class tCalibrationBench {
 public:
  // The empty host name is the local host.
  explicit tCalibrationBench(std::string_view model, std::string_view hostName = {}, bool simulated = false);

  // Destroys the manager, or replaces it with a new one.
  void releaseManager() { calibration_.reset(); }
  void renewManager();
  nKVTRM110::iCalibrationManager* operator->() const { return calibration_->operator->(); }

  // On entry the handle is 1, or that of the running session.
  int32_t open(const char16_t* password = u"WQ");
  int32_t close(int32_t action = nKVTRM100::kCloseActionKeep);
  int32_t selfCalibrate();
  int32_t adjust(const tCalibrationContext& step);
  // These connect the reference first.
  int32_t adjustAI(double volts);
  int32_t adjustTimebase(double hertz);

  nKVEMU100::tEEPROM& eeprom() const { return board->part<nKVEMU100::tEEPROM>(); }
  // A copy.
  nKVEMU100::tBytes storedBytes() const { return eeprom().storedBytes(); }
  // Whether the driver was told the end of every calibration that was begun.
  bool isDriverIdle() const;

  tMeasurementBoard board;
  tStatus2 status;
  uint32_t handle = 0;

 private:
  std::optional<nHost::tBoardCalibration> calibration_;
};
