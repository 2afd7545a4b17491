/*
 * Calibrates the inputs of 832x boards through a board calibrator that works on EEPROM, input and
 * register runtimes created by createRuntimes. The base class drives the session: adjustAI makes
 * one step at a time, and finishSession commits them with the current date. A restore needs no
 * session; it copies the external coefficients within the EEPROM and also loads them into the
 * registers. Requests for output, timebase or temperature end in an error.
 */
#include "kvsigr/calibration/managers/tCalibrationManager832x.h"

#include <ctime>

#include "kvsigr/calibration/managers/tCalibrationBracket.h"
#include "kvsigr/eeprom/maps/tEEPROMCalMap832x.h"

namespace nKVSIGR100 {
namespace {

constexpr float kNoTemperature = 0.0F;

// The gain words and the DC offset words of eight channels.
constexpr uint32_t kCoefficientBlockBytes = 64;

// The start of 2004 in the host's standard time, in seconds since 1904.
int64_t earliestValidDate() {
  // The fields left at zero mean January, midnight and no daylight saving time. The day must be
  // set, as 0 would mean the last day of December 2003. On a host in UTC the sum is 1,072,915,200
  // + 2,082,844,800 = 3,155,760,000.
  std::tm midnight{};
  midnight.tm_year = 2004 - 1900;
  midnight.tm_mday = 1;
  return std::mktime(&midnight) + kUnixEpoch.seconds;
}

}  // namespace

tCalibrationManager832x::~tCalibrationManager832x() {
  tStatus2 dropped;
  // Without a bound device there is no proxy to send through.
  if (isBound()) sendDriverControl(proxy(), kDriverControlCalibrationRelease, dropped);
}

tOwned<iEEPROMCalMap> tCalibrationManager832x::createMap(const tDeviceCaps& /*caps*/, tStatus2& status) const {
  return create<tEEPROMCalMap832x>(status, status);
}

void tCalibrationManager832x::createRuntimes(tStartMode startMode, tStatus2& status) {
  provide(eeprom_, status);
  provide(inputs_, status, &caps(), startMode);
  // This one test covers the two calls before it as well, since provide gives null once the status
  // holds an error.
  if (!provide(registers_, status)) return;
  buffer_ = create<tCalibrationSampleBuffer832x>(status, *inputs_, status);
  calibrator_ = createCalibrator<iBoardCalibrator832x>(status);
  if (!require(calibrator_ != nullptr, kStatusInvalidInternalArgument, status)) return;
  calibrator_->initializeCalibrator(eeprom_.get(), registers_.get(), inputs_.get(), buffer_.get(), &map(), &caps(),
                                    status);
}

void tCalibrationManager832x::destroyRuntimes() {
  eeprom_.reset();
  inputs_.reset();
  registers_.reset();
  buffer_.reset();
  calibrator_.reset();
}

void tCalibrationManager832x::runSelfCalibration(tStatus2& status) {
  tCalibrationBracket bracket(proxy(), status);
  // Opened after the bracket is declared, so these close first, in reverse order, and the driver
  // hears of the end last.
  const tOpenRuntime inputs(*inputs_, status);
  const tOpenRuntime registers(*registers_, status);
  const tOpenRuntime eeprom(*eeprom_, status);
  bracket.begin();
  calibrator_->selfCalibrate(status);
  calibrator_->commitCalibration(currentCalibrationDate(), kNoTemperature, /*external=*/false, status);
}

void tCalibrationManager832x::adjustAI(double referenceVolts, tStatus2& status) {
  // Asked before the bracket begins, so a refused call sends the driver nothing and leaves the
  // result of the last adjustment as it was.
  if (!requireSession(status)) return;
  tCalibrationBracket bracket(proxy(), status);
  bracket.begin();
  const tOpenRuntime eeprom(*eeprom_, status);
  openRuntimes(status, inputs_, registers_);
  calibrator_->adjustAI(referenceVolts, status);
  noteAdjustment(status);

  // Errors in closing these two are discarded: they reach neither the caller nor the noted result
  // of the adjustment.
  tStatus2 dropped;
  closeRuntimes(dropped, inputs_, registers_);
}

void tCalibrationManager832x::adjustTimebase(double /*referenceHertz*/, tStatus2& status) {
  if (requireBound(status)) raise(status, kStatusCalibrationNotSupported);
}

void tCalibrationManager832x::adjustAO(const tAOAdjustment& /*adjustment*/, tStatus2& status) {
  if (requireBound(status)) raise(status, kStatusCalibrationNotSupported);
}

void tCalibrationManager832x::finishSession(bool commit, tStatus2& status) {
  const tOpenRuntime eeprom(*eeprom_, status);
  // A session without adjustments renews its date even when the inputs cannot be opened.
  onFreshStatus(status, [&](tStatus2& local) {
    const tOpenRuntime inputs(*inputs_, local);
    // The commit takes the outer status and not local, so a failed opening of the inputs does not
    // hold it back. That failure is merged into the status afterwards.
    if (commit) calibrator_->commitCalibration(currentCalibrationDate(), kNoTemperature, /*external=*/true, status);
  });
}

tHBTimeAbsolute tCalibrationManager832x::getCalibrationDate(uint32_t kind, tStatus2& status) {
  const tHBTimeAbsolute date = tBoardCalibrationManager::getCalibrationDate(kind, status);
  // Each kind other than the self-calibration gets the external error code.
  const bool isSelf = kind == nKVTRM100::kCalibrationKindSelf;
  require(date.seconds >= earliestValidDate(), isSelf ? kStatusSelfCalDateInvalid : kStatusExternalCalDateInvalid,
          status);
  return date;
}

double tCalibrationManager832x::getCalibrationTemperature(uint32_t /*kind*/, tStatus2& status) {
  if (requireBound(status)) raise(status, kStatusTemperatureNotSupported);
  return 0.0;
}

uint32_t tCalibrationManager832x::getUserStringMaxLength(tStatus2& status) {
  return status.isFatal() ? 0 : tBoardCalibrationManager::getUserStringMaxLength(status);
}

void tCalibrationManager832x::restoreExternalCalibration(tStatus2& status) {
  if (!provide(eeprom_, status) || !provide(registers_, status)) return;
  openRuntimes(status, eeprom_, registers_);
  // Eight channels with two words of 4 bytes each make the 8 x 2 x 4 = 64 bytes.
  std::array<uint8_t, kCoefficientBlockBytes> coefficients{};
  copyExternalArea(*eeprom_, /*hasAreaWord=*/false, coefficients, status);
  loadExternalWords(status);
  eeprom_->writeEEPROMChecksum(kEEPROMChecksumSelector, status);
  closeRuntimes(status, eeprom_, registers_);
}

void tCalibrationManager832x::loadExternalWords(tStatus2& status) const {
  // Addresses from the map follow the area selected last, so this must precede the reads. The
  // caller must have opened both the EEPROM and the register runtime.
  map().selectArea(kAreaExternalCalibration);
  for (uint32_t channel = 0; channel < caps().aiCaps->channels->channelCount; ++channel) {
    const auto readWord = [&](uint32_t coefficient) {
      const uint32_t address = map().getCoefficientAddress(kCoefficientDirectionAI, coefficient, channel, kGainCode0dB,
                                                           kCoefficientModeDC, status);
      return eeprom_->readEEPROMU32(address, status);
    };
    const uint32_t gain = readWord(kCoefficientGain);
    const uint32_t offset = readWord(kCoefficientOffset);
    registers_->writeAIGainWord(channel, gain, status);
    registers_->writeAIOffsetWord(channel, offset, status);
  }
}

}  // namespace nKVSIGR100
