#include "kvsigr/calibration/signal/inputReaders831x.h"

namespace nKVSIGR100 {
namespace {

// The mean of the samples after each has been divided by `divisor`, cutting toward zero.
template <int32_t divisor, class Reader>
double readMean(const Reader& reader, tInputMode mode, tInternalSource source, std::span<int32_t> samples,
                uint32_t gainCode, tStatus2& status) {
  if (!require(!samples.empty(), kStatusMissingCollaborator, status)) return 0.0;
  const auto count = static_cast<uint32_t>(samples.size());
  reader.runtime.configureMeasurement(reader.channel, reader.sampleRate, count, mode, gainCode, source, status);
  reader.runtime.readSamples(samples, status);
  reader.runtime.configureMeasurement(reader.channel, reader.sampleRate, count, kInputModeTerminal, gainCode, source,
                                      status);
  if (status.isFatal()) return 0.0;

  int64_t sum = 0;
  for (const int32_t sample : samples) sum += sample / divisor;
  return static_cast<double>(sum) / count;
}

}  // namespace

double tOffsetInputReader831x::readOffsetInput(std::span<int32_t> samples, uint32_t gainCode, tStatus2& status) const {
  return readMean<64>(*this, kInputModeInternal, kInternalSourceGround, samples, gainCode, status);
}

double tGainInputReader831x::readGainInput(std::span<int32_t> samples, uint32_t gainCode, tStatus2& status) const {
  return readMean<256>(*this, calibrationMode, kInternalSource5VReference, samples, gainCode, status) * 2;
}

}  // namespace nKVSIGR100
