#include "kvsigr/calibration/storage/tTesseraDefaultStorageStrategy.h"

#include "kvsigr/calibration/providers/channelGroups.h"

namespace nKVSIGR100 {

uint32_t tTesseraDefaultStorageStrategy::findCoefficient(const tSignalPath& path, uint32_t coefficient,
                                                         uint32_t gainCode, tStatus2& status) const {
  return map().getCoefficientAddress(kCoefficientDirectionAI, coefficient, path.channel, gainCode, kCoefficientModeDC,
                                     status);
}

uint32_t tTesseraDefaultStorageStrategy::findReference(const tSignalPath& path) const {
  return cache().property(path.channel < kChannelsPerGroup ? kLayoutFirstReferenceAddress
                                                           : kLayoutSecondReferenceAddress);
}

// The order of the operations decides the last bit of the word, also on the 0 dB range itself.
double tTesseraDefaultStorageStrategy::propagateGain(const tGainWords& words, uint32_t /*gainCode*/) const {
  const double external = words.externalAt0dB * kGainPerCode;
  const double drift = (words.measured * kGainPerCode - external) / external;
  return words.externalOfRange * kGainPerCode * (drift + 1.0) * kNominalGainWord;
}

void tTesseraDefaultStorageStrategy::loadReferenceValues(nKVVALL100::iValue& receiver, tStatus2& status) {
  tVector<float> references;
  for (uint32_t channel = 0; channel < inputs().channelCount; channel += kChannelsPerGroup) {
    references.push_back(loadReference({.channel = channel}, aiParameters().internalReference, status));
  }
  nKVVALL100::assignValue(receiver, std::move(references), status);
}

}  // namespace nKVSIGR100
