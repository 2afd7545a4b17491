#pragma once

#include "kvsigx/device/dataTransfer.h"
#include "kvsigx/timing/tAITimingExpert.h"

namespace nKVSIGX100 {

// The way of an input task's samples from the device's FIFO into the task's buffer: the attributes that shape it, and
// the framework's expert that sets it up.
class tInputTransfer {
 public:
  // The timing expert must outlive every later call.
  void initialize(const tDeviceContext& context, tAITimingExpert& timing, tStatus2& status);
  // Null until initialised.
  nKVSTRMDX100::iInputDMADataTransferExpert* expert() const { return expert_.get(); }

  void publishOnboardBufferSize(uint32_t channelCount, tStatus2& status);

  // After the timing has been verified. Both check the buffer size, configure the framework's expert, and take its
  // decisions back into the attributes that are at their defaults.
  void configureDataTransfer831x(const tScanFormat& format, uint32_t analogTriggerDelaySamples, tStatus2& status);
  void configureDataTransfer8322(const tScanFormat& format, tStatus2& status);
  // On the 831x, 834x and 830x families, before configureDataTransfer831x.
  void checkSizes831x(const tScanFormat& format, tStatus2& status);

  tAttribute<uint64_t> aiBufferSize{kAttributeAIBufferSize};
  tAttribute<uint64_t> aiOnboardBufferSize{kAttributeAIOnboardBufferSize};
  tAttributeEnum<nKVACQA100::tWaitMode> aiWaitMode{kAttributeAIWaitMode};
  tAttribute<double> aiWaitModeInterval{kAttributeAIWaitModeInterval};
  tAttributeEnum<nKVACQA100::tOverwriteMode> aiOverwriteMode{kAttributeAIOverwriteMode};

 private:
  bool isContinuous(tStatus2& status) const;
  bool isBufferSizeGiven() const { return aiBufferSize.isUserSet() || aiBufferSize.isCoerced(); }

  void sendStream(const tScanFormat& format, tStatus2& status);
  void sendBuffer(uint32_t pretriggerSamples, bool withSize, tStatus2& status);
  void apply(const tScanFormat& format, tStatus2& status);

  const tDeviceCaps* caps_ = nullptr;
  tGUID deviceGUID_;
  tAITimingExpert* timing_ = nullptr;
  nKVSTRMDX100::tOwnedDMAExpert<nKVSTRMDX100::iInputDMADataTransferExpert> expert_;
};

}  // namespace nKVSIGX100
