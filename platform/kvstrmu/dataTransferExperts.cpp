#include "kvstrmu/dataTransferExperts.h"

#include <algorithm>
#include <cmath>

#include "kvdrvfu/tEnvironmentID.h"
#include "kvstrmu/tDMATransferSettings.h"

namespace nKVSTRMDX100 {
namespace {

using namespace nKVRTL100;
using nKVSTRMDR100::tDMATransferSettings;

// A finite transfer fits its buffer; a continuous one gets at least a second's samples.
uint32_t defaultBufferSize(const tDMATransferSettings& settings, tStatus2& status) {
  double size = std::max(1.0, static_cast<double>(settings.sampleCount));
  if (settings.continuous) size = std::max(size, std::round(settings.sampleRate));
  if (settings.bufferSizeMultipleUsed && settings.bufferSizeMultiple != 0) {
    size = std::ceil(size / settings.bufferSizeMultiple) * settings.bufferSizeMultiple;
  }
  return require(size <= std::numeric_limits<uint32_t>::max(), kStatusIntegerOverflow, status)
             ? static_cast<uint32_t>(size)
             : 0;
}

template <class Interface>
class tTransferExpert : public Interface {
 public:
  using iAdder = Interface::iAdder;
  static constexpr bool kIsOutput = std::same_as<Interface, iOutputDMADataTransferExpert>;

  ~tTransferExpert() override {
    tStatus2 dropped;
    if (primitiveID_ != kNoPrimitiveID) broker_->releasePrimitiveID(primitiveID_, dropped);
  }

  void initialize(iPrimitiveSettingsBroker* broker, tStatus2& status) override {
    if (!require(broker != nullptr, kStatusNullPointer, status)) return;
    broker_ = broker;
    primitiveID_ = broker_->allocatePrimitiveID(status);
  }

  void applyConfiguration(tStatus2& status) override {
    tDMATransferSettings settings = std::move(next_);
    next_ = tDMATransferSettings();
    if (!require(primitiveID_ != kNoPrimitiveID, kStatusNotAvailable, status)) return;
    settings.isOutput = kIsOutput;
    settings.setRuntimePrimitiveID(primitiveID_, status);
    if (settings.bufferSize == 0) settings.bufferSize = defaultBufferSize(settings, status);
    if (added_) {
      broker_->updateSettings(settings, environment(status), /*changeFlag=*/1, status);
    } else {
      broker_->addSettings(settings, nKVSTRMDR100::kDMATransferSupervisorName, environment(status), status);
    }
    if (status.isFatal()) return;
    added_ = true;
    applied_ = std::move(settings);
  }

  void reset(tStatus2& status) override {
    if (added_) broker_->removeSettings(primitiveID_, environment(status), status);
    if (status.isNotFatal()) added_ = false;
  }

  uint32_t getStreamValue(tStatus2& status) const override { return getPrimitiveID(status); }
  uint32_t getPrimitiveID(tStatus2& status) const override { return status.isFatal() ? kNoPrimitiveID : primitiveID_; }

  void provideTerminals(nKVSMVEL200::iStreamTerminalAdder& inputs, nKVSMVEL200::iStreamTerminalAdder& outputs,
                        tStatus2& status) override {
    if (added_) (kIsOutput ? outputs : inputs).add({getStreamValue(status), primitiveID_, applied_.scanSize}, status);
  }

  void addCommitOperations(iAdder& adder, tStatus2& status) override { add(kPrimitiveControlCommit, adder, status); }
  void addStartOperations(iAdder& adder, tStatus2& status) override { add(kPrimitiveControlStart, adder, status); }
  void addStopOperations(iAdder& adder, tStatus2& status) override { add(kPrimitiveControlStop, adder, status); }
  void addUncommitOperations(iAdder& adder, tStatus2& status) override {
    add(kPrimitiveControlUncommit, adder, status);
  }

  void setDevice(const tGUID& device, tStatus2& status) override { set(next_.device, device, status); }
  void setDMAConfiguration(const nKVSTRMDR100::tDMAConfigParamBlock& block, tStatus2& status) override {
    set(next_.dmaConfiguration, block, status);
    checkAllocation(next_.dmaConfiguration, status);
  }
  void setScanSize(uint32_t bytes, tStatus2& status) override { set(next_.scanSize, bytes, status); }
  void setContinuousTransfer(bool continuous, tStatus2& status) override { set(next_.continuous, continuous, status); }
  void setSampleCount(uint64_t count, tStatus2& status) override { set(next_.sampleCount, count, status); }
  void setSampleRate(double rate, tStatus2& status) override { set(next_.sampleRate, rate, status); }
  void setBufferSize(uint32_t size, tStatus2& status) override { set(next_.bufferSize, size, status); }
  void setBufferSizeMultiple(uint32_t step, tStatus2& status) override { set(next_.bufferSizeMultiple, step, status); }
  void setBufferSizeMultipleUsed(bool on, tStatus2& status) override { set(next_.bufferSizeMultipleUsed, on, status); }
  void setTransferSwitch1(bool on, tStatus2& status) override { set(next_.transferSwitch1, on, status); }
  void setTransferSwitch2(bool on, tStatus2& status) override { set(next_.transferSwitch2, on, status); }
  void setWaitMode(uint32_t code, tStatus2& status) override { set(next_.waitMode, code, status); }
  void setWaitInterval(int64_t milliseconds, tStatus2& status) override {
    require(milliseconds >= 0, kStatusValueOutOfRange, status);
    set(next_.waitInterval, static_cast<uint64_t>(milliseconds), status);
  }
  void setUSBWord(uint32_t word, tStatus2& status) override { set(next_.usbWord, word, status); }
  void setUSBWordCode(uint32_t code, tStatus2& status) override { set(next_.usbWordCode, code, status); }
  void setUSBSampleBytes(uint32_t bytes, tStatus2& status) override { set(next_.usbSampleBytes, bytes, status); }
  void setUSBSampleCode(uint32_t code, tStatus2& status) override { set(next_.usbSampleCode, code, status); }

 protected:
  template <class T>
  static void set(T& field, const T& value, const tStatus2& status) {
    if (status.isNotFatal()) field = value;
  }

  tDMATransferSettings next_;
  tDMATransferSettings applied_;

 private:
  static tEnvironmentID environment(tStatus2& status) { return {tEnvironmentID::kKernelMode, 0, status}; }

  void add(uint32_t code, iAdder& adder, tStatus2& status) const {
    if (added_) adder.add({primitiveID_, code}, status);
  }

  iPrimitiveSettingsBroker* broker_ = nullptr;
  uint32_t primitiveID_ = kNoPrimitiveID;
  bool added_ = false;
};

class tInputTransferExpert final : public tTransferExpert<iInputDMADataTransferExpert> {
 public:
  void setReadPosition(int32_t position, tStatus2& status) override { set(next_.readPosition, position, status); }
  void setUSBPretrigger(bool on, tStatus2& status) override { set(next_.usbPretrigger, on, status); }
  void setStreamKind(uint32_t kind, tStatus2& status) override { set(next_.streamKind, kind, status); }
  void setPretriggerSamples(uint32_t count, tStatus2& status) override { set(next_.pretriggerSamples, count, status); }
  void setBufferKind(uint32_t kind, tStatus2& status) override { set(next_.bufferKind, kind, status); }
  void setOverwrite(bool allowed, tStatus2& status) override { set(next_.overwrite, allowed, status); }

  uint32_t getBufferSize(tStatus2& status) const override { return status.isFatal() ? 0 : applied_.bufferSize; }
  uint32_t getOverwriteDecision(tStatus2& status) const override { return status.isNotFatal() && applied_.overwrite; }
};

class tOutputTransferExpert final : public tTransferExpert<iOutputDMADataTransferExpert> {
 public:
  void setTransferSwitch3(bool on, tStatus2& status) override { set(next_.transferSwitch3, on, status); }
  void setRegenerationAllowed(bool on, tStatus2& status) override { set(next_.regenerationAllowed, on, status); }
  void setSampleCountPrimitiveID(uint32_t id, tStatus2& status) override {
    set(next_.sampleCountPrimitiveID, id, status);
  }
  void setSampleCountCommand(uint32_t code, tStatus2& status) override { set(next_.sampleCountCommand, code, status); }
  void setExtraFlag(uint32_t value, tStatus2& status) override { set(next_.extraFlag, value, status); }
  void setTransferSwitch4(bool on, tStatus2& status) override { set(next_.transferSwitch4, on, status); }
  void setUSBTransfer(bool on, tStatus2& status) override { set(next_.usbTransfer, on, status); }
};

}  // namespace

iInputDMADataTransferExpert* tDMAExpertFactory::createInputExpert(tStatus2& status) {
  return create<tInputTransferExpert>(status).release();
}

void tDMAExpertFactory::destroyInputExpert(iInputDMADataTransferExpert*& expert, tStatus2&) {
  if (expert) tDeleter()(std::exchange(expert, nullptr));
}

iOutputDMADataTransferExpert* tDMAExpertFactory::createOutputExpert(tStatus2& status) {
  return create<tOutputTransferExpert>(status).release();
}

void tDMAExpertFactory::destroyOutputExpert(iOutputDMADataTransferExpert*& expert, tStatus2&) {
  if (expert) tDeleter()(std::exchange(expert, nullptr));
}

void tDMAExpertDeleter::operator()(iInputDMADataTransferExpert* expert) const noexcept {
  tStatus2 dropped;
  expert->reset(dropped);
  tDMAExpertFactory::destroyInputExpert(expert, dropped);
}

void tDMAExpertDeleter::operator()(iOutputDMADataTransferExpert* expert) const noexcept {
  tStatus2 dropped;
  expert->reset(dropped);
  tDMAExpertFactory::destroyOutputExpert(expert, dropped);
}

}  // namespace nKVSTRMDX100
