/*
 * Turns each register access into one command for the primitive: the channel, and for a write the
 * word, go out in a field block, and a read gets its one-field reply through query.
 */
#include "kvsigr/runtime/tFPGAUpdatorRuntimeManager.h"

#include "kvsigr/runtime/fpgaUpdatorCommands.h"

namespace nKVSIGR100 {

void tFPGAUpdatorRuntimeManager::writeAIGainWord(uint32_t channel, uint32_t word, tStatus2& status) {
  const tFieldBlock input(channel, word);
  runtime_.send(kFPGAUpdatorCommandWriteAIGain, &input, nullptr, status);
}

void tFPGAUpdatorRuntimeManager::writeAIOffsetWord(uint32_t channel, uint32_t word, tStatus2& status) {
  const tFieldBlock input(channel, word);
  runtime_.send(kFPGAUpdatorCommandWriteAIOffset, &input, nullptr, status);
}

// An error that was in the status before the call also makes this 0, so check the status before
// taking a 0 for the register's word.
uint32_t tFPGAUpdatorRuntimeManager::readAIGainWord(uint32_t channel, tStatus2& status) {
  const tFieldBlock input(channel);
  return runtime_.query<uint32_t>(kFPGAUpdatorCommandReadAIGain, &input, status);
}

uint32_t tFPGAUpdatorRuntimeManager::readAIOffsetWord(uint32_t channel, tStatus2& status) {
  const tFieldBlock input(channel);
  return runtime_.query<uint32_t>(kFPGAUpdatorCommandReadAIOffset, &input, status);
}

}  // namespace nKVSIGR100
