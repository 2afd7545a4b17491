#pragma once

#include <array>

#include "emulator/tBoard.h"

// The analog side of a board: what is connected to it, and how far it is from ideal. docs/platform.md has the formulas.
// A new board is ideal, so that its factory words are right for it.
namespace nKVEMU100 {

struct tSignal {
  double dcVolts = 0.0;
  // A sine or square wave that starts at phase 0 with each acquisition.
  double amplitude = 0.0;  // volts
  double frequency = 0.0;  // hertz
  bool isSquare = false;
};

struct tInputErrors {
  double gain = 1.0;
  double offset = 0.0;  // raw counts
  // In place of `offset` under AC coupling, on the 832x, the 8347 group and the 830x.
  double acOffset = 0.0;
  // Only the 8347 group has these: further factors under AC coupling and above 102400 S/s, and further counts there.
  double acGain = 1.0;
  double highRateGain = 1.0;
  double highRateOffset = 0.0;
};

struct tOutputErrors {
  double gain = 1.0;
  double offset = 0.0;  // volts, before the attenuator
};

inline constexpr size_t kGainCodeCount = 17;

// `board.part<tAnalog>()`.
struct tAnalog : tBoardPart {
  static constexpr std::string_view kPartName = "analog";
  explicit tAnalog(tBoard& board);
  void powerCycle() override { outputVolts.assign(outputVolts.size(), 0.0); }

  void connectAllInputs(const tSignal& signal) { terminals.assign(terminals.size(), signal); }
  // For every channel and range.
  void setInputErrors(const tInputErrors& errors);
  void setOutputErrors(const tOutputErrors& errors);

  // One for each input.
  std::vector<tSignal> terminals;
  // The true values of the internal references. On an 831x the second serves the inputs 2 and 3, on an 834x 8 to 15.
  std::array<double, 2> referenceVolts{5.0, 5.0};
  // Likewise the amplitudes of the square waves of an 834x.
  std::array<double, 2> squareWaveVolts{2.5, 2.5};
  // By channel, then by gain code.
  std::vector<std::array<tInputErrors, kGainCodeCount>> inputErrors;
  std::vector<std::array<tOutputErrors, kGainCodeCount>> outputErrors;
  // The timebase is right at this calibration-DAC code, and each code above it makes a tone seem lower by the slope.
  double timebaseCode;
  double timebaseSlope = 0.5e-6;

  // The level that each output generated last.
  std::vector<double> outputVolts;
};

// Gain errors of about 2 % (about 7 % on an 832x), offsets and a detuned timebase, all different from channel to
// channel and all within what a calibration corrects. An 834x also gets the stored words and references of a factory
// calibration from before it drifted, because its self-calibration builds on them.
void giveTypicalErrors(tBoard& board);

// These look through the converters and the calibration words in force, without a task or the library, and leave the
// board as it is. They throw std::out_of_range for a channel or a gain code that the board lacks.

// What a DC-coupled input reads with `volts` at its terminal.
double readKnownVoltage(tBoard& board, uint32_t channel, uint32_t gainCode, double volts);
// The worst error of that reading at +-90 % of every range of every input, in millionths of the range's maximum; on an
// 834x or 830x for every coupling and rate band that has words of its own. NaN without inputs.
double worstInputErrorPPM(tBoard& board);
// What an output generates when it is asked for `volts`.
double generateKnownVoltage(tBoard& board, uint32_t channel, uint32_t gainCode, double volts);
// Where a tone of `hertz` appears in the samples.
double apparentFrequency(tBoard& board, double hertz);

}  // namespace nKVEMU100
