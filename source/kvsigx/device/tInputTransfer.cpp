/*
 * Sets up the framework's input transfer expert from the timing expert and the buffer attributes,
 * then copies its decisions back into attributes left at their defaults. Both configure methods
 * take the same path: sendStream passes the rate, scan size and device, sendBuffer the counts,
 * waiting and overwriting, and apply commits them and reads the results. initialize has to run
 * first, because the other methods use the pointers it stores without testing them.
 */
#include "kvsigx/device/tInputTransfer.h"

#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {
namespace {

// The transfer takes the low byte of the model's word, without its top bit.
constexpr uint32_t kUSBInputWordMask = 0x7F;

// Callers pass only values that are no multiple of the step: 10 with a step of 4 gives 10 + 4 - 2
// = 12. A multiple would move up a whole step, 8 to 12, and the step must not be 0.
uint64_t nextMultiple(uint64_t value, uint32_t step) { return value + step - value % step; }

}  // namespace

void tInputTransfer::initialize(const tDeviceContext& context, tAITimingExpert& timing, tStatus2& status) {
  caps_ = context.caps;
  deviceGUID_ = context.deviceGUID;
  timing_ = &timing;
  expert_.reset(nKVSTRMDX100::tDMAExpertFactory::createInputExpert(status));
  if (status.isNotFatal()) expert_->initialize(context.broker, status);
}

// The remainder of the division is dropped, so a FIFO size of 1000 for 3 channels is published as
// 333. The count must not be 0.
void tInputTransfer::publishOnboardBufferSize(uint32_t channelCount, tStatus2& status) {
  aiOnboardBufferSize.setActualValue(caps_->aiCaps->buffer->fifoSize / channelCount, status);
}

// Packed samples travel in whole words, so their number has to be a multiple of the size of a word.
void tInputTransfer::checkSizes831x(const tScanFormat& format, tStatus2& status) {
  const uint32_t wordBytes = format.plainSampleBytes;
  if (isBufferSizeGiven()) {
    // A given size settles the matter without a look at the sample count. Zero is refused even for
    // unpacked samples.
    const uint64_t size = aiBufferSize.getValue(status);
    if (!require(size != 0, kStatusZeroSizeNotAllowed, status) || !format.packed || size % wordBytes == 0) return;
    raise(status, kStatusValueNotMultiple,
          tAttributeReport()
              .addProperty(aiBufferSize.id, size, kTagRejectedValue, kTagRelatedProperty)
              .addU64Item(kTagRequiredSize, nextMultiple(size, wordBytes)));
  } else if (format.packed && !isContinuous(status)) {
    // With 3 channels, 4-byte words and 10 samples, 30 % 4 leaves 2, so the error proposes 12. A
    // count that is itself a multiple of the word fits whatever the number of channels.
    const uint64_t samples = timing_->samplesPerChannel.getValue(status);
    if (format.channelCount * samples % wordBytes == 0) return;
    raise(status, kStatusSampleCountNotMultiple,
          tAttributeReport()
              .addProperty(kAttributeTaskChannelCount, format.channelCount, kTagRejectedValue, kTagRelatedProperty)
              .addProperty(kAttributeSamplesPerChannel, samples, kTagRejectedValue, kTagRelatedProperty)
              .addU64Item(kTagRequiredSize, nextMultiple(samples, wordBytes)));
  }
}

void tInputTransfer::configureDataTransfer831x(const tScanFormat& format, uint32_t analogTriggerDelaySamples,
                                               tStatus2& status) {
  if (status.isFatal()) return;
  const uint32_t pretrigger = timing_->getPretriggerSamples();
  const bool isLate =
      pretrigger != 0 && isAnalogTriggerType(timing_->triggerTypeExpert.referenceTriggerType.getValue(status));

  sendStream(format, status);
  expert_->setReadPosition(pretrigger == 0 ? kReadPositionCurrent : kReadPositionPretrigger, status);
  if (pretrigger == 0 || caps_->isUSB()) expert_->setUSBPretrigger(pretrigger != 0, status);
  expert_->setStreamKind(nKVSTRMDX100::kInputStreamKind, status);
  // Only an analog reference trigger adds the delay: 100 pretrigger samples and a delay of 5 are
  // sent as 105. Without pretrigger samples nothing is added, so 0 still means none.
  sendBuffer(pretrigger + (isLate ? analogTriggerDelaySamples : 0), isBufferSizeGiven(), status);
  if (caps_->isUSB()) {
    sendUSBSettings(*expert_, caps_->firmwareFiles->inputTransferWord & kUSBInputWordMask, format, status);
  }
  apply(format, status);
  // Has to follow apply, which replaces a default size by the one the framework chose; checked
  // earlier, the multiple would be compared with a size that is not in use.
  checkBufferSizeMultiple(timing_->aiBufferSizeMultiple, aiBufferSize.getValue(status), status);
}

void tInputTransfer::configureDataTransfer8322(const tScanFormat& format, tStatus2& status) {
  // Not the actual size, which may be the framework's choice for an earlier multiple.
  checkBufferSizeMultiple(timing_->aiBufferSizeMultiple, aiBufferSize.desiredValue, status);
  if (status.isFatal()) return;
  const uint32_t pretrigger = timing_->getPretriggerSamples();

  sendStream(format, status);
  if (pretrigger != 0) expert_->setReadPosition(kReadPositionPretrigger, status);
  sendBuffer(pretrigger, aiBufferSize.isUserSet(), status);
  apply(format, status);
}

bool tInputTransfer::isContinuous(tStatus2& status) const {
  return timing_->acquisitionType.getValue(status) == kAcquisitionTypeContinuous;
}

void tInputTransfer::sendStream(const tScanFormat& format, tStatus2& status) {
  sendBufferSizeMultiple(*expert_, timing_->aiBufferSizeMultiple.getValue(status), status);
  expert_->setSampleRate(timing_->sampleRate.getValue(status), status);
  expert_->setScanSize(format.scanBytes(), status);
  expert_->setDevice(deviceGUID_, status);
  expert_->setTransferSwitch1(true, status);
  expert_->setTransferSwitch2(true, status);
  expert_->setContinuousTransfer(isContinuous(status), status);
}

void tInputTransfer::sendBuffer(uint32_t pretriggerSamples, bool withSize, tStatus2& status) {
  expert_->setSampleCount(timing_->samplesPerChannel.getValue(status), status);
  expert_->setPretriggerSamples(pretriggerSamples, status);
  expert_->setBufferKind(nKVSTRMDX100::kInputBufferKind, status);
  sendWaitMode(*expert_, aiWaitMode.desiredValue, aiWaitModeInterval.desiredValue, status);
  if (withSize) {
    const uint64_t size = aiBufferSize.getValue(status);
    require(size != 0, kStatusZeroSizeNotAllowed, status);
    expert_->setBufferSize(narrowToU32(size, status), status);
  }
  // A continuous task or one with pretrigger samples goes on writing past the end of its buffer,
  // so its default is to overwrite; a finite one without them keeps unread samples. A value set by
  // the user is sent as it is.
  if (aiOverwriteMode.isDefault()) {
    const bool bufferWraps = isContinuous(status) || pretriggerSamples != 0;
    aiOverwriteMode.setActualValue(bufferWraps ? kOverwriteModeOverwrite : kOverwriteModeKeepUnread, status);
  }
  expert_->setOverwrite(aiOverwriteMode.getValue(status) == kOverwriteModeOverwrite, status);
}

void tInputTransfer::apply(const tScanFormat& format, tStatus2& status) {
  sendDMAConfiguration(*expert_, caps_->aiCaps->dataTransfer->dmaChannelIndex, format, status);
  // The buffer size and the overwrite decision are read back only after this call, since they are
  // the outcome of everything sent before. A decision other than 0 or 1 raises an error.
  expert_->applyConfiguration(status);

  if (aiBufferSize.isDefault()) aiBufferSize.setActualValue(expert_->getBufferSize(status), status);
  if (aiOverwriteMode.isDefault()) {
    const uint32_t decision = expert_->getOverwriteDecision(status);
    require(decision <= 1, kStatusUnexpectedInternalValue, status);
    aiOverwriteMode.setActualValue(decision == 1 ? kOverwriteModeOverwrite : kOverwriteModeKeepUnread, status);
  }
}

}  // namespace nKVSIGX100
