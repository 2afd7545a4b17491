#pragma once

#include "tests/support/tCalibrationBench.h"

inline constexpr double kLargestErrorPPM = 20;

// A board with typical errors that the framework's procedure calibrates, and the instruments of its operator.
class tProcedureBench : public tCalibrationBench {
 public:
  explicit tProcedureBench(std::string_view model);

  // What only an external calibration can find: each range and each internal reference moves on its own.
  void ageBeyondSelfCalibration();

  // A sine of so many volts RMS at every input, whose periods do not fit a measurement.
  void connectTone(double volts);
  // These connect the reference first. The last is the 8347 group's form.
  int32_t adjustAgainstTone(double volts);
  int32_t adjustDCOffsets();
  int32_t adjustRange(double decibels, int32_t coupling);
  // Generates two levels with a task, reads them with an exact meter, and passes that on.
  int32_t adjustOutput();
  // Every adjustment of the model. Answers the first error.
  int32_t adjustEverything();

  // After a power cycle, so that only what was stored counts.
  double worstErrorPPM();
  double generate(double volts);
  nKVEMU100::tBytes storedRange(uint32_t begin, uint32_t end) const;
};
