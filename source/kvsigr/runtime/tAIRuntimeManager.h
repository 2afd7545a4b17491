#pragma once

#include <span>

#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/runtime/tStreamChain.h"
#include "kvsigr/settings/tAIControllerSettings.h"
#include "kvsigr/settings/tAIDecimationFilterSettings.h"
#include "kvsigr/settings/tAIEventGeneratorSettings.h"

namespace nKVSIGR100 {

// An external calibration commits the input controller with a code of its own.
enum class tStartMode { kSelfCalibration, kExternalCalibration };

// What a channel measures.
enum tInputMode : int32_t { kInputModeTerminal = 0, kInputModeInternal = 1 };

// Takes short, finite measurements on one input channel, outside any task. A family's class adds its converter
// primitives and a configureMeasurement, which only queues its changes; the next readSamples applies them.
//
// Both raise kStatusMissingCollaborator while the manager is closed. A channel that the model lacks, or a rate that is
// not finite and positive, gives kStatusInvalidInternalArgument and changes nothing. One thread at a time.
class tAIRuntimeManager {
 public:
  // Closes, and drops the errors of doing so.
  virtual ~tAIRuntimeManager() = default;

  // Does nothing while the manager is open. An open that fails leaves nothing behind.
  void openRuntime(tStatus2& status);
  // Runs whatever the status holds, and forgets the configured rate and count.
  void closeRuntime(tStatus2& status);

  // Starts the chain, waits 1.125 s for it to settle, reads the configured count of raw samples into the front of
  // `samples`, and stops the chain again. kStatusInvalidInternalArgument when nothing was configured since the open,
  // when `samples` is too short, or when the board delivers another count.
  void readSamples(std::span<int32_t> samples, tStatus2& status);

 protected:
  // A delay word of the clock records until the first configuration.
  static constexpr uint32_t kInitialDelayMicroseconds = 100000;

  struct tTraits {
    const char* dispatcherPrefix;
    // Whether the stop after a failed start also undoes the steps that were not reached.
    bool stopsEveryStep;
    // What the records hold until the first configuration.
    uint32_t initialEventPeriod;
    uint32_t initialPosttriggerSamples;
  };

  // The family's primitives that a start commits.
  struct tConverterIDs {
    uint32_t adc, channels, clock, decimation, trigger;
  };

  // Without `caps`, or its input records, this and every open raise kStatusMissingCollaborator.
  tAIRuntimeManager(const tTraits& traits, std::string_view hostName, const tGUID& device, const tDeviceCaps* caps,
                    tStartMode startMode, tStatus2& status);

  // Gives the family's records their ids, identifiers and initial values.
  virtual tConverterIDs prepareConverters(tStatus2& status) = 0;
  virtual void addConverters(tStatus2& status) = 0;
  // Queues the records that depend on the rate, with changeEventPeriod in its place among them.
  virtual void retuneTiming(double sampleRate, tStatus2& status) = 0;

  // The three steps of configureMeasurement. The first answers whether to go on.
  bool acceptMeasurement(uint32_t channel, double sampleRate, tStatus2& status) const;
  void selectChannel(uint32_t channel, tInputMode mode, tChannelVector& enable, tChannelVector& internal);
  void changeRateAndCount(double sampleRate, uint32_t sampleCount, tStatus2& status);

  void changeEventPeriod(double sampleRate, tStatus2& status);
  // One element for each input.
  tChannelVector channelVector(int32_t value) const { return tChannelVector(channelCount_, value); }

  const tDeviceCaps* const caps_;
  tPrivateRuntime runtime_;
  tAIDecimationFilterSettings decimation_;

 private:
  // A step of the start. The stop undoes it with the code that belongs to it.
  using tStep = nKVRTL100::tControlOperation;
  static constexpr size_t kCommitStepCount = 11;
  using tSteps = std::array<tStep, kCommitStepCount + 4>;

  void addPrimitiveSupervisors(tStatus2& status);
  void changeSampleCount(uint32_t sampleCount, tStatus2& status);
  tSteps startSteps() const;
  // Answers how many steps succeeded.
  size_t start(const tSteps& steps, tStatus2& status);
  void stop(std::span<const tStep> steps, tStatus2& status);
  void transfer(nKVSMVRL100::iBufferInputStreamReader& reader, std::span<int32_t> samples, tStatus2& status) const;

  const tTraits traits_;
  const tStartMode startMode_;
  const uint32_t channelCount_;

  tAIEventGeneratorSettings eventGenerator_;
  tAIControllerSettings controller_;
  tStreamChain<tInputDirection> stream_{runtime_};
  uint32_t controllerID_ = kNoPrimitiveID;
  tConverterIDs converterIDs_{};

  uint32_t previousChannel_ = 0;
  // What the queued records hold; 0 when they must be sent in full.
  double sampleRate_ = 0.0;
  uint32_t sampleCount_ = 0;
};

}  // namespace nKVSIGR100
