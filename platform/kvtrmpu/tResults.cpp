/*
 * Keeps measurement results under keys read from calibration steps, so that a later step can find
 * what an earlier one measured. Entries sit in a vector in order of insertion and are searched
 * linearly. Adding compares whole keys, while finding lets the wanted key leave out coupling and
 * rate.
 */
#include "kvtrmpu/tResults.h"

#include "kvacqfu/calibration/calibrationIDs.h"

namespace nKVTRMP100 {

tResultKey keyOfStep(const tCalibrationContext& step, tStatus2& status) {
  // The presence of an output range decides which pair of range attributes is read.
  const bool isOutput = step.hasValue(kAttributeAORangeHigh, status);
  const auto rangeEnd = [&](int32_t input, int32_t output) {
    return step.getF64Value(isOutput ? output : input, status);
  };
  tResultKey key{.channel = std::u16string(step.getStringValue(kContextChannels, status)),
                 .itemKind = step.getI32Value(kContextItemKind, status),
                 .rangeLow = rangeEnd(kAttributeAIRangeLow, kAttributeAORangeLow),
                 .rangeHigh = rangeEnd(kAttributeAIRangeHigh, kAttributeAORangeHigh)};
  // An absent coupling or rate stays empty, which keeps it distinct from a stored 0.
  if (step.hasValue(kAttributeAICoupling, status)) key.coupling = step.getI32Value(kAttributeAICoupling, status);
  if (step.hasValue(kAttributeSampleRate, status)) key.sampleRate = step.getF64Value(kAttributeSampleRate, status);
  return key;
}

tResult& tResults::operator[](const tResultKey& key) {
  for (auto& [held, result] : entries_) {
    if (held == key) return result;
  }
  // Growing the vector can move its entries, so a returned reference holds only until the next new
  // key is added.
  return entries_.emplace_back(key, tResult()).second;
}

const tResult* tResults::find(const tResultKey& wanted) const {
  for (const auto& [held, result] : entries_) {
    const bool isSameItem = held.itemKind == wanted.itemKind && held.rangeLow == wanted.rangeLow &&
                            held.rangeHigh == wanted.rangeHigh && held.channel == wanted.channel;
    // The leniency is one-sided: a wanted coupling of 1 does not match an entry held without one.
    // When several entries fit, the oldest is returned.
    const bool isSamePath = (!wanted.coupling || held.coupling == wanted.coupling) &&
                            (!wanted.sampleRate || held.sampleRate == wanted.sampleRate);
    if (isSameItem && isSamePath) return &result;
  }
  return nullptr;
}

void tResults::update(const tResults& newer) {
  for (const auto& [key, result] : newer.entries_) (*this)[key] = result;
}

}  // namespace nKVTRMP100
