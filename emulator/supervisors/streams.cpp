#include "emulator/supervisors/streams.h"

#include <cstdio>

#include "emulator/analog/tConverters.h"
#include "emulator/supervisors/controllers.h"
#include "kvstrmu/tDMATransferSettings.h"

namespace nKVEMU100 {
namespace {

using namespace nKVRTL100;
using namespace nKVSMVRL100;

constexpr uint64_t kEndless = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kAggregatesPerPiece = 2048;

// Answers the aggregates that the sink took.
uint64_t deliver(const tAcquisition& acquisition, uint64_t first, uint64_t count,
                 nKVSERL100::iWriteable2<uint8_t>& sink, tStatus2& status) {
  const size_t width = acquisition.inputs.size();
  std::vector<int32_t> piece;
  uint64_t delivered = 0;
  while (delivered < count) {
    piece.resize(std::min(kAggregatesPerPiece, count - delivered) * width);
    acquisition.sample(first + delivered, piece);
    const size_t size = piece.size() * sizeof(int32_t);
    const uint64_t taken = sink.writeElements(reinterpret_cast<const uint8_t*>(piece.data()), size, status);
    delivered += taken / sizeof(int32_t) / width;
    if (taken < size) break;
  }
  return delivered;
}

}  // namespace

iBufferInputStreamReader* tStreamSupervisor::getReader(tStatus2& status) {
  return !shape(status).isOutput && status.isNotFatal() ? static_cast<iBufferInputStreamReader*>(this) : nullptr;
}

iBufferOutputStreamWriter* tStreamSupervisor::getWriter(tStatus2& status) {
  return shape(status).isOutput ? static_cast<iBufferOutputStreamWriter*>(this) : nullptr;
}

void tStreamSupervisor::serve(tExchange& exchange, tStatus2& status) {
  const uint32_t code = exchange.code();
  if (code == kStreamCommandRead || code == kStreamCommandWrite) {
    exchange.read<uint64_t, uint64_t, uint32_t>(status);
    return;
  }
  tEmulatedSupervisor::serve(exchange, status);
  if (status.isFatal()) return;
  started_ = code == kPrimitiveControlStart;
  nextAggregate_ = 0;
}

bool tStreamSupervisor::announce(uint32_t command, const tStreamRequest& request, tStatus2& status) {
  const tFieldBlock block(request.position, request.aggregateCount, request.timeout);
  control(command, &block, nullptr, status);
  return status.isNotFatal();
}

uint64_t tStreamSupervisor::read(const tStreamRequest& request, nKVSERL100::iWriteable2<uint8_t>& sink,
                                 tStatus2& status) {
  const auto guard = board().lock();
  const auto& engines = board().part<tEngines>();
  if (!announce(kStreamCommandRead, request, status) || !started_ || !engines.input) return 0;

  const tShape stream = shape(status);
  const tAcquisition acquisition = convertersOf(board()).planAcquisition(status);
  const bool fits = stream.aggregateBytes != 0 && stream.aggregateBytes == acquisition.inputs.size() * sizeof(int32_t);
  if (!require(fits, kStatusBoardRefusedRequest, status)) return 0;

  const uint64_t end = std::min(stream.capacity, engines.inputLimit.value_or(kEndless));
  const uint64_t first = std::min(end, nextAggregate_ + request.position);
  const uint64_t delivered = deliver(acquisition, first, std::min(request.aggregateCount, end - first), sink, status);
  nextAggregate_ = first + delivered;
  return delivered;
}

// An output keeps only its last level, so only the last aggregate matters.
uint64_t tStreamSupervisor::write(const tStreamRequest& request, nKVSERL100::iReadable2<uint8_t>& source,
                                  tStatus2& status) {
  const auto guard = board().lock();
  if (!announce(kStreamCommandWrite, request, status)) return 0;
  const tShape stream = shape(status);
  const size_t width = stream.aggregateBytes / sizeof(int32_t);
  if (!require(width != 0 && stream.aggregateBytes % sizeof(int32_t) == 0, kStatusBoardRefusedRequest, status))
    return 0;

  const uint64_t count =
      std::min({request.aggregateCount, stream.capacity, source.getRemaining() / stream.aggregateBytes});
  std::vector<int32_t> samples(count * width);
  source.readElements(reinterpret_cast<uint8_t*>(samples.data()), count * stream.aggregateBytes, status);
  if (status.isFatal() || count == 0) return 0;
  board().part<tEngines>().offerOutput(std::span(samples).last(width), status);
  return status.isFatal() ? 0 : count;
}

tGUID deviceOfDispatcher(std::string_view name) {
  const size_t brace = name.rfind('{');
  if (brace == name.npos) return {};
  nKVOBM100::tGUIDWords w{};
  const int fieldCount =
      std::sscanf(std::string(name.substr(brace)).c_str(), "{%X-%X-%X-%X}", &w[0], &w[1], &w[2], &w[3]);
  return fieldCount == std::ssize(w) ? tGUID(w) : tGUID();
}

tStreamSupervisor::tShape tInputStreamSupervisor::shape(tStatus2& status) const {
  const auto* record = settingsAs<nKVSTRMRL100::tBufferInputStreamUserModeSettings>(status);
  if (!record) return {};
  return {false, record->sampleAggregateSize, record->continuous ? kEndless : record->totalAggregatesToAcquire};
}

tStreamSupervisor::tShape tOutputStreamSupervisor::shape(tStatus2& status) const {
  const auto* record = settingsAs<nKVSTRMRL100::tBufferOutputStreamUserModeSettings>(status);
  return record ? tShape{true, record->sampleAggregateSize, record->mainBufferSize} : tShape{};
}

tStreamSupervisor::tShape tTaskTransferSupervisor::shape(tStatus2& status) const {
  const auto* record = settingsAs<nKVSTRMDR100::tDMATransferSettings>(status);
  if (!record) return {};
  if (record->isOutput) return {true, record->scanSize, record->bufferSize};
  return {false, record->scanSize, record->continuous ? kEndless : record->sampleCount};
}

}  // namespace nKVEMU100
