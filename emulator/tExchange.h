#pragma once

#include <vector>

#include "kvdrvfu/parameterBlocks.h"

namespace nKVEMU100 {

using tBytes = std::vector<uint8_t>;

// One driver control or primitive command, as the board serves it: read the fields, accept, act, reply.
//
//   const auto [address, value] = exchange.read<uint32_t, uint8_t>(status);
//   if (!exchange.accept(0, status)) return;
//
// Blocks must be of exactly the size of their fields. A request that breaks this fails before it has any effect.
class tExchange {
 public:
  tExchange(uint32_t code, const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock& reply)
      : code_(code), input_(input), reply_(&reply) {}

  uint32_t code() const { return code_; }
  // For texts and byte arrays.
  nKVRTL100::tDelegatingControlParameterBlock& input() { return input_; }
  nKVRTL100::tDelegatingControlParameterBlock& output() { return reply_; }

  template <class... Fields>
  std::tuple<Fields...> read(tStatus2& status) {
    return {input_.read<Fields>(status)...};
  }

  // Whether to go on: there is no error, the input is used up, and the sender expects a reply of `replySize` bytes.
  bool accept(size_t replySize, tStatus2& status) const {
    return require(input_.remaining() == 0 && reply_.remaining() == replySize, kStatusBoardRefusedRequest, status);
  }

  // Accepts a request whose reply is `bytes`, and writes them.
  bool reply(std::span<const uint8_t> bytes, tStatus2& status) {
    if (accept(bytes.size(), status)) reply_.writeBytes(bytes, status);
    return status.isNotFatal();
  }
  bool reply(const nKVRTL100::iControlParameterBlock& fields, tStatus2& status) {
    return reply(fields.bytes(), status);
  }

 private:
  uint32_t code_;
  nKVRTL100::tDelegatingControlParameterBlock input_;
  nKVRTL100::tDelegatingControlParameterBlock reply_;
};

}  // namespace nKVEMU100
