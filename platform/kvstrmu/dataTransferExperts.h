#pragma once

#include "kvacqfu/experts/iControlProviderExpert.h"
#include "kvacqfu/experts/iTerminalProviderExpert.h"
#include "kvacqfu/iPrimitiveSettingsBroker.h"
#include "kvstrmu/tDMAConfigParamBlock.h"

namespace nKVSTRMDX100 {

// The codes of setWaitMode. Only sleeping takes an interval.
inline constexpr uint32_t kTransferWaitUntimed1 = 4;
inline constexpr uint32_t kTransferWaitUntimed2 = 2;
inline constexpr uint32_t kTransferWaitSleep = 3;

// The values that this library's devices need in the settings of the same name.
inline constexpr uint32_t kInputStreamKind = 4;
inline constexpr uint32_t kInputBufferKind = 3;
inline constexpr uint32_t kUSBWordCode = 2;
inline constexpr uint32_t kUSBSampleCode = 2;

// Sets up the stream between one device and its task. A device expert initialises it once; in every verification it
// gives it the whole configuration and then calls applyConfiguration, which starts the next one afresh.
class iDMADataTransferExpert {
 public:
  using iAdder = nKVEXL200::iControlOperationAdder;

  // All four add nothing until a configuration has been applied.
  virtual void addCommitOperations(iAdder& adder, tStatus2& status) = 0;
  virtual void addStartOperations(iAdder& adder, tStatus2& status) = 0;
  virtual void addStopOperations(iAdder& adder, tStatus2& status) = 0;
  virtual void addUncommitOperations(iAdder& adder, tStatus2& status) = 0;

  // The stream reference, for the channels' data specifications.
  virtual uint32_t getStreamValue(tStatus2& status) const = 0;

  virtual void setDevice(const tGUID& device, tStatus2& status) = 0;
  virtual void setDMAConfiguration(const nKVSTRMDR100::tDMAConfigParamBlock& block, tStatus2& status) = 0;
  virtual void setScanSize(uint32_t bytes, tStatus2& status) = 0;
  virtual void setContinuousTransfer(bool continuous, tStatus2& status) = 0;
  // Counts and buffer sizes are samples per channel.
  virtual void setSampleCount(uint64_t count, tStatus2& status) = 0;
  virtual void setSampleRate(double rate, tStatus2& status) = 0;
  virtual void setBufferSize(uint32_t size, tStatus2& status) = 0;
  virtual void setBufferSizeMultiple(uint32_t multiple, tStatus2& status) = 0;
  virtual void setBufferSizeMultipleUsed(bool used, tStatus2& status) = 0;
  virtual void setTransferSwitch1(bool on, tStatus2& status) = 0;
  virtual void setTransferSwitch2(bool on, tStatus2& status) = 0;

  // Of the transfer's primitive, for the controller's record; kNoPrimitiveID when there is none.
  virtual uint32_t getPrimitiveID(tStatus2& status) const = 0;
  virtual void initialize(iPrimitiveSettingsBroker* broker, tStatus2& status) = 0;
  virtual void applyConfiguration(tStatus2& status) = 0;
  // Withdraws the applied configuration.
  virtual void reset(tStatus2& status) = 0;

  virtual void setWaitMode(uint32_t code, tStatus2& status) = 0;
  virtual void setWaitInterval(int64_t milliseconds, tStatus2& status) = 0;
  virtual void setUSBWord(uint32_t word, tStatus2& status) = 0;
  virtual void setUSBWordCode(uint32_t code, tStatus2& status) = 0;
  virtual void setUSBSampleBytes(uint32_t bytes, tStatus2& status) = 0;
  virtual void setUSBSampleCode(uint32_t code, tStatus2& status) = 0;

  virtual void provideTerminals(nKVSMVEL200::iStreamTerminalAdder& inputs, nKVSMVEL200::iStreamTerminalAdder& outputs,
                                tStatus2& status) = 0;

  virtual ~iDMADataTransferExpert() = default;
};

class iInputDMADataTransferExpert : public iDMADataTransferExpert {
 public:
  // A tReadPosition.
  virtual void setReadPosition(int32_t position, tStatus2& status) = 0;
  virtual void setUSBPretrigger(bool on, tStatus2& status) = 0;
  virtual void setStreamKind(uint32_t kind, tStatus2& status) = 0;
  virtual void setPretriggerSamples(uint32_t count, tStatus2& status) = 0;
  virtual void setBufferKind(uint32_t kind, tStatus2& status) = 0;
  virtual void setOverwrite(bool allowed, tStatus2& status) = 0;

  // What applyConfiguration decided. A buffer size that was not given is a non-zero multiple of the buffer-size
  // multiple.
  virtual uint32_t getBufferSize(tStatus2& status) const = 0;
  // 1 when unread samples may be overwritten, else 0.
  virtual uint32_t getOverwriteDecision(tStatus2& status) const = 0;
};

class iOutputDMADataTransferExpert : public iDMADataTransferExpert {
 public:
  virtual void setTransferSwitch3(bool on, tStatus2& status) = 0;
  virtual void setRegenerationAllowed(bool allowed, tStatus2& status) = 0;
  // The primitive, and its command, that tell how many samples have been generated.
  virtual void setSampleCountPrimitiveID(uint32_t id, tStatus2& status) = 0;
  virtual void setSampleCountCommand(uint32_t command, tStatus2& status) = 0;
  virtual void setExtraFlag(uint32_t value, tStatus2& status) = 0;
  virtual void setTransferSwitch4(bool on, tStatus2& status) = 0;
  virtual void setUSBTransfer(bool on, tStatus2& status) = 0;
};

// Creating gives null on an error. Destroying nulls the pointer, whatever the status holds; the broker must still
// exist.
struct tDMAExpertFactory {
  static iInputDMADataTransferExpert* createInputExpert(tStatus2& status);
  static void destroyInputExpert(iInputDMADataTransferExpert*& expert, tStatus2& status);
  static iOutputDMADataTransferExpert* createOutputExpert(tStatus2& status);
  static void destroyOutputExpert(iOutputDMADataTransferExpert*& expert, tStatus2& status);
};

// Resets an expert and gives it back to the factory.
struct tDMAExpertDeleter {
  void operator()(iInputDMADataTransferExpert* expert) const noexcept;
  void operator()(iOutputDMADataTransferExpert* expert) const noexcept;
};

template <class Expert>
using tOwnedDMAExpert = std::unique_ptr<Expert, tDMAExpertDeleter>;

}  // namespace nKVSTRMDX100
