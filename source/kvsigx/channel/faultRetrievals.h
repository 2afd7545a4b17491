#pragma once

#include <span>

#include "kvsigx/channel/tAIChannelExpert.h"

// Reading a fault attribute of a committed task is the query. The device expert holds a pair of retrievals for each
// fault that its model detects, and attaches it at every verification:
//   overloadRetrievals_.attach({broker, primitiveID, &channels_}, overloadedChannelsExist, overloadedChannels, status);
// While the task is not committed, every read gives kStatusTaskNotRunning.
namespace nKVSIGX100 {

// Each takes a 4-byte block and answers a 32-bit mask, in which bit k stands for channel k.
inline constexpr uint32_t kFaultCommandReadOverload = 258;  // has a second such mask in its upper half
inline constexpr uint32_t kFaultCommandReadOpenCurrentLoop = 264;
inline constexpr uint32_t kFaultCommandReadOvercurrent = 265;

// Whom a retrieval asks, and about which channels. The broker and the list must outlive the retrieval.
struct tFaultSource {
  iPrimitiveSettingsBroker* broker = nullptr;
  uint32_t primitiveID = kNoPrimitiveID;
  const tAIChannelList* channels = nullptr;
  // By channel index, 1 where IEPE excitation is on. Only the faults of the current source read it, and at once.
  std::span<const int32_t> iepeEnable{};
};

// Asks the board, and answers 1 when a channel of the task has the fault.
class tFaultChansExistAttributeRetrieval : public nKVEXL200::iAttributeRetrievalStrategy {
 public:
  // Forgets the last query.
  void initialize(const tFaultSource& source, tStatus2& status);
  // A fault of the current source gives kStatusFaultDetectionUnavailable when no channel has IEPE excitation on.
  void retrieve(tAttributeBase& attribute, tStatus2& status) override;

 protected:
  explicit tFaultChansExistAttributeRetrieval(uint32_t command) : command_(command) {}

 private:
  friend class tFaultChansAttributeRetrieval;

  bool isOverload() const { return command_ == kFaultCommandReadOverload; }
  bool requireCommitted(tStatus2& status) const;

  uint32_t command_;
  iPrimitiveSettingsBroker* broker_ = nullptr;
  uint32_t primitiveID_ = kNoPrimitiveID;
  const tAIChannelList* channels_ = nullptr;
  // Both have one bit for each channel index.
  uint32_t watchedChannels_ = 0;
  std::optional<uint32_t> faultyChannels_;  // of the last query that succeeded
};

// Names the channels that its partner found last, without asking the board. Before the partner's first query it gives
// kStatusOverloadDetectionNotSupported for an overload, and kStatusFaultDetectionNotEnabled for the other faults.
class tFaultChansAttributeRetrieval : public nKVEXL200::iAttributeRetrievalStrategy {
 public:
  explicit tFaultChansAttributeRetrieval(const tFaultChansExistAttributeRetrieval& partner) : partner_(partner) {}

  void retrieve(tAttributeBase& attribute, tStatus2& status) override;

 private:
  const tFaultChansExistAttributeRetrieval& partner_;
};

struct tOverloadChansExistAttributeRetrieval : tFaultChansExistAttributeRetrieval {
  tOverloadChansExistAttributeRetrieval() : tFaultChansExistAttributeRetrieval(kFaultCommandReadOverload) {}
};

struct tOpenCurrentLoopChansExistAttributeRetrieval : tFaultChansExistAttributeRetrieval {
  tOpenCurrentLoopChansExistAttributeRetrieval()
      : tFaultChansExistAttributeRetrieval(kFaultCommandReadOpenCurrentLoop) {}
};

struct tOvercurrentChansExistAttributeRetrieval : tFaultChansExistAttributeRetrieval {
  tOvercurrentChansExistAttributeRetrieval() : tFaultChansExistAttributeRetrieval(kFaultCommandReadOvercurrent) {}
};

// A list takes its kind from its partner.
using tOverloadChansAttributeRetrieval = tFaultChansAttributeRetrieval;
using tOpenCurrentLoopChansAttributeRetrieval = tFaultChansAttributeRetrieval;
using tOvercurrentChansAttributeRetrieval = tFaultChansAttributeRetrieval;

template <class ExistRetrieval, class ListRetrieval>
class tFaultRetrievals {
 public:
  tFaultRetrievals() = default;
  tFaultRetrievals(const tFaultRetrievals&) = delete;
  tFaultRetrievals& operator=(const tFaultRetrievals&) = delete;

  void attach(const tFaultSource& source, tAttribute<uint32_t>& channelsExist, tStringListAttribute& channelNames,
              tStatus2& status) {
    if (status.isFatal()) return;
    exist_.initialize(source, status);
    channelsExist.retrievalStrategy = &exist_;
    channelNames.retrievalStrategy = &list_;
  }

 private:
  ExistRetrieval exist_;
  ListRetrieval list_{exist_};
};

using tOverloadRetrievals = tFaultRetrievals<tOverloadChansExistAttributeRetrieval, tOverloadChansAttributeRetrieval>;
using tOpenCurrentLoopRetrievals =
    tFaultRetrievals<tOpenCurrentLoopChansExistAttributeRetrieval, tOpenCurrentLoopChansAttributeRetrieval>;
using tOvercurrentRetrievals =
    tFaultRetrievals<tOvercurrentChansExistAttributeRetrieval, tOvercurrentChansAttributeRetrieval>;

}  // namespace nKVSIGX100
