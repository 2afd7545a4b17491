#include "kvsigr/calibration/storage/t8347StorageStrategy.h"

#include "kvsigcaps/tTolerantDouble.h"
#include "kvsigr/calibration/providers/t8347SelfCalSequence.h"
#include "kvsigr/calibration/storage/coefficientChecks.h"

namespace nKVSIGR100 {
namespace {

constexpr uint32_t kWordSize = 3;
constexpr tTolerantDouble kBankBoundary{.value = kHighestLowBankRate, .tolerance = 1e-7};

uint32_t coefficientModeOf(int32_t coupling) {
  return coupling == kCouplingDC ? kCoefficientModeDC : kCoefficientModeAC;
}

}  // namespace

t8347StorageStrategy::t8347StorageStrategy() : t834xStorageStrategy(kWordSize) {}

auto t8347StorageStrategy::readSignalPath(const tCalibrationContext& item, tStatus2& status) const -> tSignalPath {
  return {.coupling = item.getI32Value(kAttributeAICoupling, status),
          .sampleRate = item.getF64Value(kAttributeSampleRate, status)};
}

uint32_t t8347StorageStrategy::findCoefficient(const tSignalPath& path, uint32_t coefficient, uint32_t gainCode,
                                               tStatus2& status) const {
  map().selectCoefficientBank(path.sampleRate > kBankBoundary ? kCoefficientBankHighRates : kCoefficientBankLowRates,
                              status);
  return map().getCoefficientAddress(kCoefficientDirectionAI, coefficient, path.channel, gainCode,
                                     coefficientModeOf(path.coupling), status);
}

// Every channel but the first stands for the second group.
uint32_t t8347StorageStrategy::findReference(const tSignalPath& path) const {
  return map().getReferenceAddressForRate(coefficientModeOf(path.coupling), path.sampleRate, path.channel != 0);
}

// The order of the operations decides the last bit of the word.
double t8347StorageStrategy::propagateGain(const tGainWords& words, uint32_t gainCode) const {
  if (gainCode == kGainCode0dB) return words.measured;
  const double ratio = (words.measured * kGainPerCode) / (words.externalAt0dB * kGainPerCode);
  return words.externalOfRange * kGainPerCode * ratio * kNominalGainWord;
}

void t8347StorageStrategy::loadReferenceValues(nKVVALL100::iValue& receiver, tStatus2& status) {
  tVector<float> references;
  for (const tSelfCalEntry& stage : t8347SelfCalSequence(caps())) {
    const tSignalPath path{parseChannelNumber(stage.channel).value_or(0), stage.coupling, stage.sampleRate};
    const tInterval& window =
        stage.coupling == kCouplingDC ? aiParameters().dcInternalReference : aiParameters().internalReference;
    references.push_back(loadReference(path, window, status));
  }
  nKVVALL100::assignValue(receiver, std::move(references), status);
}

}  // namespace nKVSIGR100
