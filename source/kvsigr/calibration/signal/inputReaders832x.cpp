#include "kvsigr/calibration/signal/inputReaders832x.h"

#include <numeric>

namespace nKVSIGR100 {
namespace {

void switchInput(const tInputReader832x& reader, size_t sampleCount, tInputMode mode, tInternalSource source,
                 bool dcCoupling, tStatus2& status) {
  reader.runtime.configureMeasurement(reader.channel, reader.sampleRate, static_cast<uint32_t>(sampleCount), mode,
                                      source, dcCoupling, status);
}

}  // namespace

double tInputReader832x::readMean(std::span<int32_t> samples, tInputMode mode, tInternalSource source, bool dcCoupling,
                                  tStatus2& status) const {
  if (!require(!samples.empty(), kStatusMissingCollaborator, status)) return 0.0;
  switchInput(*this, samples.size(), mode, source, dcCoupling, status);
  runtime.readSamples(samples, status);
  if (status.isFatal()) return 0.0;
  const int64_t sum = std::accumulate(samples.begin(), samples.end(), int64_t{0});
  return static_cast<double>(sum) / static_cast<double>(samples.size());
}

double tGainInputReader832x::readGainInput(std::span<int32_t> samples, tStatus2& status) const {
  const double level = readMean(samples, inputMode, kInternalSource5VReference, kDCCoupled, status);
  const double ground = readMean(samples, kInputModeInternal, kInternalSourceGround, kDCCoupled, status);
  switchInput(*this, samples.size(), kInputModeTerminal, kInternalSource5VReference, kDCCoupled, status);
  return status.isFatal() ? 0.0 : (level - ground) * kADCCountsPerRawCount832x;
}

double tOffsetInputReader::readOffsetInput(std::span<int32_t> samples, bool dcCoupling, tStatus2& status) const {
  const double ground = readMean(samples, kInputModeInternal, kInternalSourceGround, dcCoupling, status);
  switchInput(*this, samples.size(), kInputModeTerminal, kInternalSourceGround, dcCoupling, status);
  return status.isFatal() ? 0.0 : ground;
}

}  // namespace nKVSIGR100
