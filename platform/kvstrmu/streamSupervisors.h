#pragma once

#include <array>

#include "kvcore.h"
#include "kvserl/elementStreams.h"

// How samples enter and leave a stream. An aggregate is one 32-bit sample of every enabled channel, in the order of the
// channel numbers. The supervisor owns its reader or writer, which is null when it has none.
namespace nKVSMVRL100 {

struct tStreamRequest {
  uint64_t position = 0;  // aggregates beyond the end of the last transfer
  uint64_t aggregateCount = 0;
  uint32_t timeout = 0;  // milliseconds
  // Their meanings are the framework's.
  std::array<uint32_t, 3> options{};
};

class iBufferInputStreamReader {
 public:
  // Answers the aggregates read: fewer than requested when the time ran out or the acquisition ended first.
  virtual uint64_t read(const tStreamRequest& request, nKVSERL100::iWriteable2<uint8_t>& sink, tStatus2& status) = 0;

 protected:
  ~iBufferInputStreamReader() = default;
};

class iBufferOutputStreamWriter {
 public:
  // Answers the aggregates written.
  virtual uint64_t write(const tStreamRequest& request, nKVSERL100::iReadable2<uint8_t>& source, tStatus2& status) = 0;

 protected:
  ~iBufferOutputStreamWriter() = default;
};

class iBufferInputStreamPrimitiveSupervisor : public virtual tObject {
  KV_INTERFACE(nKVSMVRL100::iBufferInputStreamPrimitiveSupervisor, tObject);
  virtual iBufferInputStreamReader* getReader(tStatus2& status) = 0;
};

class iBufferOutputStreamPrimitiveSupervisor : public virtual tObject {
  KV_INTERFACE(nKVSMVRL100::iBufferOutputStreamPrimitiveSupervisor, tObject);
  virtual iBufferOutputStreamWriter* getWriter(tStatus2& status) = 0;
};

}  // namespace nKVSMVRL100
