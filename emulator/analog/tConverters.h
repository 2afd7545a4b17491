#pragma once

#include "emulator/analog/tAnalog.h"

namespace nKVEMU100 {

struct tRange {
  uint32_t gainCode;
  double maximum;        // volts
  double countsPerVolt;  // of an ideal converter's 32-bit samples
};

// Null when there is none.
const tRange* findRange(std::span<const tRange> ranges, uint32_t gainCode);

// An input's way from volts to samples, with its errors and its calibration words.
struct tTransfer {
  double countsPerVolt = 0.0;
  double offset = 0.0;

  // Rounded and saturated.
  int32_t sampleOf(double volts) const;
  // Behind a correction that adds `offsetCounts` and then multiplies by `gain`.
  tTransfer corrected(double offsetCounts, double gain) const {
    return {countsPerVolt * gain, (offset + offsetCounts) * gain};
  }
};

// What the committed records make a board acquire.
struct tAcquisition {
  struct tInput {
    tSignal signal;  // as the converter sees it, and at the frequency at which it appears
    tTransfer transfer;
  };

  double sampleRate = 0.0;
  std::vector<tInput> inputs;  // the enabled ones, by channel number

  // Fills whole aggregates, beginning with the one of number `first`.
  void sample(uint64_t first, std::span<int32_t> aggregates) const;
};

// The physics of one family, as a part of the board; it is used under the board's lock. A family derives from it in a
// file of its own and takes its place in convertersOf. As it stands it has no ranges, and refuses to acquire.
class tConverters : public tBoardPart {
 public:
  static constexpr std::string_view kPartName = "converters";
  explicit tConverters(tBoard& board) : board_(board), analog_(board.part<tAnalog>()) {}

  virtual std::span<const tRange> inputRanges() const { return {}; }
  virtual std::span<const tRange> outputRanges() const { return {}; }
  // Both take an element of the lists above. The input is DC coupled.
  virtual tTransfer inputTransfer(uint32_t /*channel*/, const tRange& /*range*/) const { return {}; }
  // One for each coupling and rate band that a check of the calibration looks at.
  virtual std::vector<tTransfer> allInputTransfers(uint32_t channel, const tRange& range) const {
    return {inputTransfer(channel, range)};
  }
  virtual double outputVolts(uint32_t /*channel*/, const tRange& /*range*/, int32_t /*sample*/) const { return 0.0; }
  // kStatusBoardRefusedRequest when the records are missing, or ask for what the board lacks.
  virtual tAcquisition planAcquisition(tStatus2& status) const;
  virtual void giveTypicalErrors() {}

  // Sets the levels of the enabled outputs from one aggregate.
  void generate(std::span<const int32_t> aggregate, tStatus2& status);

 protected:
  // The signal at a terminal; AC coupling takes its DC away.
  tSignal terminalSignal(uint32_t channel, bool acCoupled) const;
  // An input with its errors, before any calibration word.
  tTransfer rawTransfer(uint32_t channel, const tRange& range, bool acCoupled = false) const;
  // The rate that the running DDS word makes, for a DDS fed with `oscillatorHz`.
  double sampleRateOf(double oscillatorHz, double clocksPerSample, tStatus2& status) const;
  // Raises kStatusBoardRefusedRequest unless each vector has an element for every input.
  bool coverInputs(std::initializer_list<std::span<const int32_t>> vectors, tStatus2& status) const;

  tBoard& board_;
  tAnalog& analog_;
};

tConverters& convertersOf(tBoard& board);
tConverters& converters831xOf(tBoard& board);
tConverters& converters832xOf(tBoard& board);
tConverters& converters834xOf(tBoard& board);
tConverters& converters830xOf(tBoard& board);

}  // namespace nKVEMU100
