#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kvacqfu/values/tCalibrationContext.h"

namespace nKVTRMP100 {

// What a measurement step and the storage step of its result have in common.
struct tResultKey {
  std::u16string channel;
  int32_t itemKind = 0;
  double rangeLow = 0.0;
  double rangeHigh = 0.0;
  std::optional<int32_t> coupling;
  std::optional<double> sampleRate;

  bool operator==(const tResultKey&) const = default;
};

// The key's channel is the step's text as it stands, which may be a run of channels.
tResultKey keyOfStep(const tCalibrationContext& step, tStatus2& status);

// The points of one item, in the order of their steps: one for an input, two for an output.
struct tResult {
  // The device's side: what an input read, or what an output was asked for. Raw counts for an input's offset, else
  // volts.
  std::vector<double> measured;
  // The true values, in volts.
  std::vector<double> actual;
};

class tResults {
 public:
  // Adds an empty result when there is none.
  tResult& operator[](const tResultKey& key);
  // A key without a coupling or a rate matches any. Null when there is none.
  const tResult* find(const tResultKey& wanted) const;
  // The newer results replace those with the same keys.
  void update(const tResults& newer);

  bool empty() const { return entries_.empty(); }

 private:
  std::vector<std::pair<tResultKey, tResult>> entries_;
};

}  // namespace nKVTRMP100
