/*
 * Plays the operator's part for the calibration tests: it puts a signal on the emulated inputs,
 * then passes a request with the matching value to the manager. The adjust methods build on
 * adjust() of the base class and return its code, and adjustEverything() picks the sequence that
 * the board's layout needs. The measuring methods start from the stored state or run a real task,
 * so they see what a user of the board would see.
 */
#include "tests/kvsigr/calibration/procedure/tProcedureBench.h"

#include <cmath>
#include <numbers>

#include "tests/support/tTestTask.h"

using namespace nKVEMU100;

tProcedureBench::tProcedureBench(std::string_view model) : tCalibrationBench(model) { giveTypicalErrors(*board); }

void tProcedureBench::ageBeyondSelfCalibration() {
  tAnalog& analog = board.analog();
  for (auto& channel : analog.inputErrors) {
    // The drift grows with the gain code: code 0 stays, code 8 gains 0.56 percent. No single
    // factor can correct all ranges.
    for (size_t gainCode = 0; gainCode < channel.size(); ++gainCode) channel[gainCode].gain *= 1 + 0.0007 * gainCode;
  }
  analog.referenceVolts = {4.96, 5.03};
  analog.squareWaveVolts = {2.52, 2.45};
}

void tProcedureBench::connectTone(double volts) {
  // The emulator takes the peak value, so 6.3 V RMS becomes an amplitude of about 8.91 V.
  board.analog().connectAllInputs({.amplitude = volts * std::numbers::sqrt2, .frequency = 997.3});
}

int32_t tProcedureBench::adjustAgainstTone(double volts) {
  connectTone(volts);
  return adjust(toneStep(volts));
}

int32_t tProcedureBench::adjustDCOffsets() {
  board.analog().connectAllInputs({});
  return adjust(dcOffsetStep());
}

int32_t tProcedureBench::adjustRange(double decibels, int32_t coupling) {
  // The level follows the range: at 20 dB it is a tenth, 0.85 V DC or 0.63 V RMS.
  const double volts = (coupling == kCouplingDC ? 8.5 : 6.3) / std::pow(10, decibels / 20);
  if (coupling == kCouplingDC) {
    board.analog().connectAllInputs({.dcVolts = volts});
  } else {
    connectTone(volts);
  }
  return adjust(rangeStep(decibels, coupling, volts));
}

int32_t tProcedureBench::adjustOutput() {
  // Pairs of requested and measured volts. A braced list is evaluated from left to right, so the
  // two tasks run one after the other.
  return adjust(outputStepOfChannelType(0, {3.0, generate(3.0), -1.0, generate(-1.0)}));
}

int32_t tProcedureBench::adjustEverything() {
  if (eeprom().layout() == tEEPROMLayout::kTessera) return adjustAgainstTone(0.2);
  if (eeprom().layout() == tEEPROMLayout::kLumabox) {
    // Each step runs only if the one before succeeded, so the status holds the first error.
    if (adjustAgainstTone(6.3) == 0 && adjustDCOffsets() == 0 && board->model().aoChannelCount != 0) adjustOutput();
    return status.getCode();
  }
  const bool hasFourRanges = board->model().name == "PXIe-8349";
  // Gives 0, 10, 20 and 30 for the model with four ranges, and 0 and 20 for the others.
  for (int decibels = 0; decibels <= 30; decibels += hasFourRanges ? 10 : 20) {
    if (adjustRange(decibels, kCouplingAC) != 0 || adjustRange(decibels, kCouplingDC) != 0) break;
  }
  return status.getCode();
}

double tProcedureBench::worstErrorPPM() {
  board->powerCycle();
  return worstInputErrorPPM(*board);
}

double tProcedureBench::generate(double volts) {
  tTestTask task(board, {"ao0"});
  task.set(kAttributeAOMinimum, -3.5);
  task.set(kAttributeSampleRate, 51200.0);
  tStatus2 local = task.commit();
  const auto codesPerVolt = task.get<std::vector<double>>(kAttributeAOScalingCoefficients).at(1);
  // The cast cuts towards zero, which costs less than one code.
  const int32_t sample[] = {static_cast<int32_t>(volts * codesPerVolt)};
  task->writeRaw(sample, local);
  task->start(local);
  EXPECT_OK(local);
  return board.analog().outputVolts.at(0);
}

tBytes tProcedureBench::storedRange(uint32_t begin, uint32_t end) const {
  return {eeprom().storedBytes().begin() + begin, eeprom().storedBytes().begin() + end};
}
