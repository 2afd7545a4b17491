#pragma once

#include "emulator/tEmulatedSupervisor.h"
#include "kvstrmu/bufferStreamSettings.h"
#include "kvstrmu/streamSupervisors.h"

namespace nKVEMU100 {

// A read or a write is a request to the board, with the block {u64 position, u64 aggregate count, u32 timeout}, so that
// it is logged and can be made to fail.
inline constexpr uint32_t kStreamCommandRead = 4000;
inline constexpr uint32_t kStreamCommandWrite = 4001;

// The end of a stream at which samples are read or written. A read delivers at once what the converters make of the
// committed records, provided that the stream and the input engine have been started; otherwise nothing.
class tStreamSupervisor : public tEmulatedSupervisor,
                          public nKVSMVRL100::iBufferInputStreamPrimitiveSupervisor,
                          public nKVSMVRL100::iBufferOutputStreamPrimitiveSupervisor,
                          private nKVSMVRL100::iBufferInputStreamReader,
                          private nKVSMVRL100::iBufferOutputStreamWriter {
  KV_INTERFACE(nKVEMU100::tStreamSupervisor, tEmulatedSupervisor, iBufferInputStreamPrimitiveSupervisor,
               iBufferOutputStreamPrimitiveSupervisor);
  using tObject::___KOBXDynamicCast;
  const void* ___KOBXDynamicCast(const nKVOBM100::tClassID& wanted) const override { return ___KOBXCast(wanted); }

  iBufferInputStreamReader* getReader(tStatus2& status) override;
  iBufferOutputStreamWriter* getWriter(tStatus2& status) override;

 protected:
  struct tShape {
    bool isOutput = false;
    uint32_t aggregateBytes = 0;
    // Of an input, the aggregates of the whole acquisition; of an output, those of the buffer.
    uint64_t capacity = 0;
  };

  virtual tShape shape(tStatus2& status) const = 0;

 private:
  void serve(tExchange& exchange, tStatus2& status) override;
  void letGo() override { started_ = false; }

  uint64_t read(const nKVSMVRL100::tStreamRequest& request, nKVSERL100::iWriteable2<uint8_t>& sink,
                tStatus2& status) override;
  uint64_t write(const nKVSMVRL100::tStreamRequest& request, nKVSERL100::iReadable2<uint8_t>& source,
                 tStatus2& status) override;
  bool announce(uint32_t command, const nKVSMVRL100::tStreamRequest& request, tStatus2& status);

  bool started_ = false;
  uint64_t nextAggregate_ = 0;
};

// The GUID whose text ends a stream's dispatcher name; the zero GUID without one.
tGUID deviceOfDispatcher(std::string_view name);

// The records of a buffered stream name their device only through their dispatcher.
template <class Record, class Supervisor = tEmulatedSupervisor>
class tBufferStreamPart : public Supervisor {
  tGUID findDevice(const nKVRTL100::iPrimitiveSettings& settings) const override {
    const auto* record = castTo<Record>(&settings);
    return record ? deviceOfDispatcher(record->bufferUpdaterDispatcherName) : tGUID();
  }
};

class tInputStreamSupervisor
    : public tBufferStreamPart<nKVSTRMRL100::tBufferInputStreamUserModeSettings, tStreamSupervisor> {
  tShape shape(tStatus2& status) const override;
};

class tOutputStreamSupervisor
    : public tBufferStreamPart<nKVSTRMRL100::tBufferOutputStreamUserModeSettings, tStreamSupervisor> {
  tShape shape(tStatus2& status) const override;
};

using tKernelInputStreamSupervisor = tBufferStreamPart<nKVSTRMRL100::tBufferInputStreamKernelModeSettings>;
using tKernelOutputStreamSupervisor = tBufferStreamPart<nKVSTRMRL100::tBufferOutputStreamKernelModeSettings>;

// The one primitive of a task's data-transfer expert.
class tTaskTransferSupervisor : public tStreamSupervisor {
  tShape shape(tStatus2& status) const override;
};

}  // namespace nKVEMU100
