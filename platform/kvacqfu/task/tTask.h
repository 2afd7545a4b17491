#pragma once

#include <memory>
#include <optional>

#include "kvacqfu/attributeAccess.h"
#include "kvacqfu/experts/iDeviceExpert.h"
#include "kvacqfu/experts/iTerminalProviderExpert.h"
#include "kvacqfu/task/tLinearScaleExpert.h"
#include "kvacqfu/task/tTaskBroker.h"
#include "kvdcfgu/tPhysicalChannelInfo.h"

namespace nKVEXL200 {

enum class tControlList { kCommit, kStart, kStop, kUncommit };

using tControlOperations = std::vector<nKVRTL100::tControlOperation>;

// A measurement or generation on the input or the output channels of one device, as the framework runs it. Its first
// channel brings the device expert, which has to be registered for as long as the task lives. One thread at a time may
// use it. Channel names compare without case; one that the task lacks gives kStatusPhysicalChannelNotFound.
class tTask {
 public:
  // The empty name is the local host.
  tTask(const tGUID& device, std::string_view hostName, tStatus2& status);
  // Stops and uncommits.
  ~tTask();
  tTask(const tTask&) = delete;
  tTask& operator=(const tTask&) = delete;

  // Adds a physical channel, like "ai0", under that name or another. A channel of the other direction gives
  // kStatusValueNotSupportedByDevice. All three give kStatusAttributeLockedWhileCommitted on a committed task.
  void addChannel(std::u16string_view physicalName, tStatus2& status) {
    addChannel(physicalName, physicalName, status);
  }
  void addChannel(std::u16string_view physicalName, std::u16string_view name, tStatus2& status);
  void removeChannel(std::u16string_view name, tStatus2& status);
  // Once, and before the first verification, after which a channel expert no longer looks for an outer one.
  void addScale(std::u16string_view channelName, double slope, double offset, std::u16string_view scaleName,
                tStatus2& status);

  // Without a channel name: the attribute of the device or of timing, else that of the first channel. Null with
  // kStatusAttributeNotSupported when there is none.
  tAttributeBase* getAttribute(std::u16string_view channelName, tAttributeID id, tStatus2& status);
  tAnyAttributeValue read(std::u16string_view channelName, tAttributeID id, tStatus2& status);
  // Without a channel name these two change a channel attribute on every channel.
  void write(std::u16string_view channelName, tAttributeID id, const tAnyAttributeValue& value, tStatus2& status);
  void reset(std::u16string_view channelName, tAttributeID id, tStatus2& status);

  // Both do nothing on a committed task, which cannot have changed.
  void verifyTiming(tStatus2& status);
  void verify(tStatus2& status);

  // Each takes the steps before it that are missing. When it fails, its own steps are undone.
  void commit(tStatus2& status);
  void start(tStatus2& status);
  // Both run their whole list, whatever the status holds and whatever fails; uncommit stops first.
  void stop(tStatus2& status);
  void uncommit(tStatus2& status);

  // What the device expert lists now.
  tControlOperations listOperations(tControlList list, tStatus2& status);
  // The stream of a verified task; its primitive is in the broker's runtime while the task is committed.
  std::optional<nKVSMVEL200::tStreamTerminal> getStream(tStatus2& status);
  // Raw samples in whole aggregates (kvstrmu/streamSupervisors.h), from a running input task or to a committed output
  // task. Both answer the number of aggregates, and give kStatusTaskNotRunning for any other task.
  uint64_t readRaw(std::span<int32_t> samples, tStatus2& status);
  uint64_t writeRaw(std::span<const int32_t> samples, tStatus2& status);

  tTaskBroker& getBroker() { return broker_; }
  // Null until a channel was added.
  iDeviceExpert* getDeviceExpert() const { return deviceExpert_.get(); }
  // The outermost one.
  iChannelExpert* getChannelExpert(std::u16string_view name, tStatus2& status);

  // Both give null for what is not served.
  template <class Interface>
  Interface* getDeviceInterface(tStatus2& status) {
    return castTo<Interface>(deviceExpert_ ? deviceExpert_->getInterface(tClass::of<Interface>(), status) : nullptr);
  }
  template <class Interface>
  Interface* getChannelInterface(std::u16string_view name, tStatus2& status) {
    iChannelExpert* expert = getChannelExpert(name, status);
    return castTo<Interface>(expert ? expert->getInterfaceOrInner(tClass::of<Interface>(), status) : nullptr);
  }

 private:
  struct tChannel {
    std::u16string name;
    std::unique_ptr<tLinearScaleExpert> scale;
  };

  // The supervisor of a committed task's stream, else null. `aggregateBytes` is set along with it.
  nKVRTL100::iPrimitiveSupervisor* findStreamSupervisor(uint32_t& aggregateBytes, tStatus2& status);
  bool requireUncommitted(tStatus2& status);
  tChannel* findChannel(std::u16string_view name, tStatus2& status);
  const nKVDCFG100::tPhysicalChannelInfo* findPhysicalChannel(std::u16string_view name, tStatus2& status);
  void provideDeviceExpert(std::string_view className, tStatus2& status);
  std::vector<tAttributeBase*> findAttributes(std::u16string_view channelName, tAttributeID id, tStatus2& status);

  // Stops at the first error, and then runs the steps of `undo` for the primitives that it has reached.
  void runOrUndo(const tControlOperations& steps, const tControlOperations& undo, tStatus2& status);
  void runAll(const tControlOperations& steps, tStatus2& status);

  tGUID device_;
  tTaskBroker broker_;
  tVector<nKVDCFG100::tPhysicalChannelInfo> physicalChannels_;
  std::vector<tChannel> channels_;
  std::string deviceExpertClassName_;
  tInstance<iDeviceExpert> deviceExpert_;

  // Listed on the way up, so that the way down cannot fail to get them; set exactly while they are due.
  std::optional<tControlOperations> uncommitSteps_;
  std::optional<tControlOperations> stopSteps_;
};

}  // namespace nKVEXL200
