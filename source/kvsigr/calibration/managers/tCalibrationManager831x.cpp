/*
 * Calibrates 831x boards by creating the runtime managers (EEPROM, inputs, FPGA and, where
 * present, outputs) and handing them to a board calibrator that does the adjusting and storing.
 * The base class runs the session and calls the hooks here; each adjustment opens the runtimes it
 * needs, makes one step and closes them again. finishSession then commits the work with date and
 * temperature. The flags by gain code and channel, cleared when a session is prepared or its
 * outputs are reset, decide whether that commit may go ahead.
 */
#include "kvsigr/calibration/managers/tCalibrationManager831x.h"

#include "kvsigr/calibration/managers/tCalibrationBracket.h"
#include "kvsigr/calibration/signal/tCalibrationLib831x.h"
#include "kvsigr/calibration/tCalibratedRanges.h"
#include "kvsigr/eeprom/maps/tEEPROMCalMap831x.h"
#include "kvsigr/eeprom/t831xCalibrationTemperature.h"
#include "kvsigr/eeprom/tEEPROM831xRuntimeManager.h"
#include "kvsigr/runtime/tAORuntimeManager831x.h"
#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"

namespace nKVSIGR100 {
namespace {

// The gain and offset words of all inputs and outputs in one area.
constexpr uint32_t kCoefficientBlockBytes = 192;

}  // namespace

tCalibrationManager831x::tCalibrationManager831x() = default;

// The staged words go first, then the board is told that its calibration is over; the cleared
// status lets the second step run even when the first failed. Both create the runtime manager they
// need if there is none, and do nothing when no device was bound.
tCalibrationManager831x::~tCalibrationManager831x() {
  tStatus2 dropped;
  dropStagedWords(dropped);
  endBoardSession(dropped.clear());
  destroyRuntimes();
}

void tCalibrationManager831x::endBoardSession(tStatus2& status) {
  if (!provide(fpgaUpdator_, status)) return;
  const tOpenRuntime updator(*fpgaUpdator_, status);
  updator->endSession(status);
}

void tCalibrationManager831x::dropStagedWords(tStatus2& status) {
  withEEPROM(status, [&](tEEPROMRuntimeManager&) { eeprom_->commitEEPROM(status); });
}

tOwned<iEEPROMCalMap> tCalibrationManager831x::createMap(const tDeviceCaps& caps, tStatus2& status) const {
  return create<tEEPROMCalMap831x>(status, &caps, status);
}

tEEPROMRuntimeManager* tCalibrationManager831x::provideEEPROM(tStatus2& status) { return provide(eeprom_, status); }

// No check is needed after each provide, since it gives null once the status holds an error.
// aoRuntime_ stays null on a model without aoCaps, so code that opens it must allow for that.
void tCalibrationManager831x::createRuntimes(tStartMode startMode, tStatus2& status) {
  provide(eeprom_, status);
  provide(aiRuntime_, status, &caps(), startMode);
  if (caps().aoCaps) provide(aoRuntime_, status, &caps());
  provide(fpgaUpdator_, status);
  if (status.isFatal()) return;

  library_ = create<tCalibrationLib831x>(status, *aiRuntime_);
  calibrator_ = createCalibrator<iBoardCalibrator831x>(status);
  if (!calibrator_) return;
  calibrator_->initializeCalibrator(
      {eeprom_.get(), fpgaUpdator_.get(), aiRuntime_.get(), aoRuntime_.get(), library_.get(), &map(), &caps()}, status);
}

// The calibrator was given raw pointers to all the others and the library was built on aiRuntime_,
// so these two go first.
void tCalibrationManager831x::destroyRuntimes() {
  calibrator_.reset();
  library_.reset();
  eeprom_.reset();
  aiRuntime_.reset();
  aoRuntime_.reset();
  fpgaUpdator_.reset();
}

void tCalibrationManager831x::runSelfCalibration(tStatus2& status) {
  // Declared first, so that its destructor sends the end after closeRuntimes. The FPGA runtime
  // must still be open when commitCalibration reads the temperature through it.
  tCalibrationBracket bracket(proxy(), status);
  openRuntimes(status, aoRuntime_, aiRuntime_, fpgaUpdator_, eeprom_);
  bracket.begin();
  calibrator_->selfCalibrate(status);
  commitCalibration(false, status);
  closeRuntimes(status, eeprom_, fpgaUpdator_, aoRuntime_, aiRuntime_);
}

void tCalibrationManager831x::commitCalibration(bool external, tStatus2& status) {
  const uint32_t temperatureWord = captureTemperatureWord(status);
  calibrator_->commitCalibration(currentCalibrationDate(), temperatureWord, external, status);
}

uint32_t tCalibrationManager831x::captureTemperatureWord(tStatus2& status) {
  t831xCalibrationTemperature sensor;
  sensor.lend(fpgaUpdator_.get());
  const double degrees = sensor.readTemperature(status);
  return status.isFatal() ? 0 : t831xCalibrationTemperature::encodeTemperatureBCD(degrees, status);
}

void tCalibrationManager831x::prepareSession(tStatus2& status) {
  aoAdjustStarted_ = false;
  resetOutputs(status);
  calibrator_->clearCalibrationFlags();
}

// The operator measures the outputs before adjusting them, so in a session they run uncorrected.
void tCalibrationManager831x::resetOutputs(tStatus2& status) {
  aoAdjustedFlags_ = {};
  if (caps().aoCaps) calibrator_->writeDefaultCoefficients(status);
}

// The guards close in reverse order once work returns. It runs even when an open failed, so it
// must test the status or pass it on.
template <class Work>
void tCalibrationManager831x::withSessionRuntimes(tStatus2& status, Work&& work) {
  const tOpenRuntime eeprom(*eeprom_, status);
  const tOpenRuntime input(*aiRuntime_, status);
  const tOpenRuntime updator(*fpgaUpdator_, status);
  work();
}

void tCalibrationManager831x::finishSession(bool commit, tStatus2& status) {
  // Asked before any runtime opens and whatever commit says: once an output step was attempted, a
  // close without commit reports missing steps too.
  if (aoAdjustStarted_ && !areAllOutputsAdjusted()) return raise(status, kStatusCalibrationIncomplete);
  withSessionRuntimes(status, [&] {
    if (commit) commitCalibration(true, status);
  });
}

bool tCalibrationManager831x::areAllOutputsAdjusted() const {
  // Both channels must be done for each gain code that the front end lists: three ranges would
  // take 3 x 2 = 6 successful steps. aoCaps is not null here, because adjustAO tests it before
  // setting aoAdjustStarted_.
  for (const tCalibratedRange& range : tCalibratedRanges(*caps().aoCaps->channels->frontEnd)) {
    if (std::ranges::count(aoAdjustedFlags_[range.gainCode], false) > 0) return false;
  }
  return true;
}

template <class Work>
void tCalibrationManager831x::runAdjustment(bool opensOutputs, tStatus2& status, Work&& work) {
  tCalibrationBracket bracket(proxy(), status);
  bracket.begin();
  if (!requireSession(status)) return noteAdjustment(status);
  withSessionRuntimes(status, [&] {
    std::optional<tOpenRuntime<tAORuntimeManager831x>> output;
    if (opensOutputs) output.emplace(*aoRuntime_, status);
    work();
    noteAdjustment(status);
  });
}

void tCalibrationManager831x::adjustAI(double referenceVolts, tStatus2& status) {
  if (!requireBound(status)) return;
  runAdjustment(/*opensOutputs=*/false, status, [&] { calibrator_->adjustAI(referenceVolts, status); });
}

void tCalibrationManager831x::adjustTimebase(double referenceHertz, tStatus2& status) {
  if (!requireBound(status) || !require(caps().family != kFamily834x, kStatusCalibrationNotSupported, status)) return;
  runAdjustment(/*opensOutputs=*/false, status, [&] { calibrator_->adjustTimebase(referenceHertz, status); });
}

void tCalibrationManager831x::adjustAO(const tAOAdjustment& adjustment, tStatus2& status) {
  if (!requireBound(status) || !require(caps().aoCaps != nullptr, kStatusCalibrationNotSupported, status)) return;
  // Set before the session and the arguments are checked, so even a refused step obliges an open
  // session to adjust every output.
  aoAdjustStarted_ = true;
  runAdjustment(/*opensOutputs=*/true, status, [&] {
    const uint32_t gainCode = checkAOAdjustment(caps(), adjustment, status);
    if (status.isFatal()) return;
    calibrator_->adjustAO(adjustment.channel, adjustment.level1, adjustment.measured1, adjustment.level2,
                          adjustment.measured2, gainCode, status);
    // The latest result counts: if gain code 1 on channel 0 succeeds and is then repeated with an
    // error, its flag returns to false and the session is incomplete. A step that
    // checkAOAdjustment refuses leaves the flags alone.
    aoAdjustedFlags_[gainCode][adjustment.channel] = status.isNotFatal();
  });
}

double tCalibrationManager831x::getCalibrationTemperature(uint32_t kind, tStatus2& status) {
  uint32_t word = 0;
  withEEPROM(status, [&](tEEPROMRuntimeManager& eeprom) {
    selectAreaOfKind(kind);
    word = eeprom.readEEPROMU32(map().getCalibrationTemperatureAddress(), status);
  });
  return status.isFatal() ? 0.0 : t831xCalibrationTemperature::decodeTemperatureBCD(word);
}

// The reference values are not restored: only an external calibration changes them, and then in both areas.
void tCalibrationManager831x::restoreExternalCalibration(tStatus2& status) {
  withEEPROM(status, [&](tEEPROMRuntimeManager& eeprom) {
    std::array<uint8_t, kCoefficientBlockBytes> coefficients{};
    copyExternalArea(eeprom, /*hasAreaWord=*/true, coefficients, status);
    eeprom.writeEEPROMChecksum(kEEPROMChecksumSelector, status);
    // The copy has replaced the session's output words, the nominal ones and the adjusted ones alike.
    if (isInSession()) resetOutputs(status);
  });
}

}  // namespace nKVSIGR100
