// Calibrations that start from damaged EEPROM contents. One run is slow, so they have a target of their own.
#include "emulator/analog/tAnalog.h"
#include "fuzz/support/damage.h"
#include "fuzz/support/harness.h"
#include "host/tBoardCalibration.h"
#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/calibration/iCalibrationDataCollector.h"

namespace {

using namespace nKVEMU100;
using nKVTRM110::iCalibrationDataCollector;

// One call to the collector, and the signal that is put on the inputs just before it.
struct tAdjustment {
  tCalibrationContext step;
  tSignal connected;
};

tAdjustment anyAdjustment(tInput& input) {
  const int32_t kind =
      input.anyOf({kAdjustmentKindAI, kAdjustmentKindAO, kAdjustmentKindTimebase, kAdjustmentKindAIGainAndCoupling});
  // The usual value serves as the reference and also describes the connected signal: 10000 is the
  // frequency of the timebase tone, 9 the DC level or the amplitude in the other kinds. Reference
  // and signal therefore agree unless the reference is replaced below.
  const double usual = kind == kAdjustmentKindTimebase ? 10000.0 : 9.0;
  const double reference = input.oneIn(4) ? input.number() : usual;
  const tSignal tone{.amplitude = 9.0, .frequency = kind == kAdjustmentKindTimebase ? usual : 1000.0};
  const bool isTone = kind == kAdjustmentKindTimebase || input.oneIn(2);

  tVector<double> levels{-5.0, -5.01, 5.0, 5.02};
  if (input.oneIn(4)) input.anyOf(levels) = input.number();
  tStatus2 status;
  tCalibrationContext step;
  step.setI32Value(kContextCalibrationType, kCalibrationTypeExternalAdjustment, status);
  step.setI32Value(kContextAdjustmentKind, kind, status);
  step.setF64Value(kContextReferenceValue, reference, status);
  step.setF64VectorValue(kContextAOReferenceValues, levels, status);
  step.setStringValue(kContextChannels, input.anyOf({u"0", u"1", u"ao0", u"ai0", u"99", u""}), status);
  step.setF64Value(kAttributeAOGain, input.anyOf({0.0, -20.0, -40.0}), status);
  step.setF64Value(kAttributeAIGain, input.anyOf({0.0, 10.0, 20.0, 30.0}), status);
  step.setI32Value(kAttributeAICoupling, input.anyOf({kCouplingAC, kCouplingDC}), status);
  // Building the step must succeed whatever values were drawn. Only the collector may refuse them.
  expectOK(status);
  return {step, isTone ? tone : tSignal{.dcVolts = usual}};
}

void runSession(const nHost::tBoardCalibration& calibration, tBoard& board, std::span<const tAdjustment> adjustments,
                tStatus2& status) {
  uint32_t handle = 1;
  calibration->openExternalCalibration(u"WQ", handle, status);
  auto* collector =
      castTo<iCalibrationDataCollector>(calibration->getInterface(tClass::of<iCalibrationDataCollector>(), status));
  if (!collector) return;
  for (const auto& [step, connected] : adjustments) {
    board.part<tAnalog>().connectAllInputs(connected);
    // A new status for each step, so a refused one neither stops the steps after it nor reaches
    // the close call.
    tStatus2 dropped;
    collector->collectCalibrationData(step, dropped);
  }
  calibration->closeExternalCalibration(nKVTRM100::kCloseActionKeep, handle, status);
}

}  // namespace

void fuzz(tInput& input) {
  const auto board = plugIn(anyModel(input));
  auto& eeprom = board->part<tEEPROM>();
  if (eeprom.storedBytes().empty()) return;
  std::vector<tAdjustment> adjustments(input.below(3));
  for (tAdjustment& adjustment : adjustments) adjustment = anyAdjustment(input);
  giveTypicalErrors(*board);
  damage(eeprom, input);
  // Parts of the board load their state from the EEPROM at power-up, so the damage reaches them
  // only through this.
  board->powerCycle();

  tStatus2 status;
  const nHost::tBoardCalibration calibration(*board, status);
  if (status.isFatal()) return;
  // Taken after the calibration object exists, so that anything written while it was set up does
  // not count as a result of the calibration.
  const tBytes before = eeprom.storedBytes();
  adjustments.empty() ? calibration->selfCalibrate(status) : runSession(calibration, *board, adjustments, status);
  // A calibration may fail on damaged contents as long as it leaves the bytes alone. Once they
  // differ, it must have reported success and renewed the checksum.
  if (eeprom.storedBytes() == before) return;
  expectOK(status);
  expect(eeprom.hasValidChecksum(), "a calibration left a wrong checksum");
}
