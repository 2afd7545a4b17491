#pragma once

#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/runtime/tStreamChain.h"
#include "kvsigr/settings/tAIAOTimingArbitrator831xSettings.h"
#include "kvsigr/settings/tAOChannelConfig831xSettings.h"
#include "kvsigr/settings/tAOControllerSettings.h"
#include "kvsigr/settings/tAODivider831xSettings.h"
#include "kvsigr/settings/tAOEventGeneratorSettings.h"
#include "kvsigr/settings/tDACConfig8311Settings.h"
#include "kvsigr/settings/tDDS831xSettings.h"
#include "kvsigr/settings/tSyncPulseSettings.h"

namespace nKVSIGR100 {

// Drives one output of an 831x board to a constant level for the calibration, outside any task. One thread at a time.
// The destructor closes, and drops the errors of doing so.
class tAORuntimeManager831x {
 public:
  // For a model without analog output, this and every open raise kStatusMissingCollaborator.
  tAORuntimeManager831x(std::string_view hostName, const tGUID& device, const tDeviceCaps* caps, tStatus2& status);

  // Does nothing while the manager is open. An open that fails leaves nothing behind.
  void openRuntime(tStatus2& status);
  // Runs whatever the status holds.
  void closeRuntime(tStatus2& status) { runtime_.close(status); }

  // Generates a block of the 24-bit DAC code, waits for it and stops; the board then holds the level.
  // kStatusMissingCollaborator while the manager is closed. A channel that the model lacks, or a rate outside its
  // output rates, gives kStatusInvalidInternalArgument and changes nothing. After a start that failed nothing is
  // stopped: close the manager, which frees the chain even when it reports an error of its own.
  void setDCOutput(uint32_t channel, int32_t code, double sampleRate, uint32_t gainCode, tStatus2& status);

 private:
  struct tIDs {
    uint32_t eventGenerator, controller, dac, channels, arbitrator;
  };

  void assignPrimitiveIdentifiers(tStatus2& status);
  void configureConverters(tStatus2& status);
  void configureStreams(tStatus2& status);
  void addPrimitiveSupervisors(tStatus2& status);
  void selectChannel(uint32_t idleGainCode);

  void reconfigureOutput(tStatus2& status);
  void writeLevel(int32_t code, tStatus2& status);
  void writeAndStartOutput(int32_t code, tStatus2& status);
  void stopOutput(tStatus2& status);

  const tDeviceCaps* const caps_;
  tPrivateRuntime runtime_;

  tAOEventGeneratorSettings eventGenerator_;
  tAOControllerSettings controller_;
  tDACConfig8311Settings dac_;
  tAOChannelConfig831xSettings channels_;
  tDDS831xSettings dds_;
  tAIAOTimingArbitrator831xSettings arbitrator_;
  tSyncPulseSettings syncPulse_;
  tAODivider831xSettings divider_;
  tStreamChain<tOutputDirection> stream_{runtime_};
  tIDs ids_{};

  // Of the last output, which a later open starts from.
  uint32_t channel_ = 0;
  double sampleRate_ = 204800.0;
  uint32_t gainCode_ = kGainCode0dB;
};

}  // namespace nKVSIGR100
