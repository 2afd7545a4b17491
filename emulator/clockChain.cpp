/*
 * Emulates the setting of a board's sample clocks. The supervisors take the codes they know from
 * an exchange, hand the others to their base class, and leave the results in two shared board
 * parts, tDDS and tSampleClocks. tConverters::sampleRateOf later reads the tuning word from there.
 */
#include "emulator/clockChain.h"

#include "kvsigr/settings/tDDS8322Settings.h"

namespace nKVEMU100 {
namespace {

using namespace nKVRTL100;

constexpr uint32_t kRequestWord = 259;
constexpr uint32_t kSetDivider = 260;
constexpr uint32_t kSetSyncPulse = 263;

// A rate of 51200 S/s arrives as 5.12e16; the 64-bit field ends near 18.4e6 S/s.
constexpr double kRateUnitsPerHertz = 1e12;

}  // namespace

bool tDDS::request(const tEmulatedSupervisor& user, uint32_t word) {
  users_.insert(&user);
  // Tested after the insertion, so a sole user may change its own word. A refused user counts as
  // well until it is released: if one holds 5 and a second asks for 7, the first can no longer
  // change to 7 either.
  if (users_.size() == 1) tuningWord_ = word;
  return tuningWord_ == word;
}

void tDDS::program(const tEmulatedSupervisor& user, uint32_t word) {
  users_.insert(&user);
  tuningWord_ = word;
}

void tDDS::powerCycle() {
  // Supervisors may still let go afterwards, since erasing an absent user does nothing.
  users_.clear();
  tuningWord_ = 0;
}

void tDDSUserSupervisor::serve(tExchange& exchange, tStatus2& status) {
  tEmulatedSupervisor::serve(exchange, status);
  if (status.isNotFatal() && exchange.code() == kPrimitiveControlUncommit) letGo();
}

void tDDSUserSupervisor::letGo() { board().part<tDDS>().release(*this); }

void tArbitratedDDSSupervisor::serve(tExchange& exchange, tStatus2& status) {
  if (exchange.code() != kRequestWord) return tDDSUserSupervisor::serve(exchange, status);
  const auto [word, externalTimebase, referenceKind, ticksPer1250ns, ticksPerMicrosecond] =
      exchange.read<uint32_t, uint8_t, int32_t, uint32_t, uint32_t>(status);
  // Comes before the request, so that an exchange that is not accepted leaves the DDS and its
  // users alone. The size is that of the reply below.
  if (!exchange.accept(sizeof(uint8_t) + sizeof(uint32_t), status)) return;
  tDDS& dds = board().part<tDDS>();
  const uint8_t taken = dds.request(*this, word);
  // The running word goes back even on a refusal, which tells the asker what is in force.
  exchange.reply(tFieldBlock(taken, dds.tuningWord()), status);
}

void tDDS8322Supervisor::serve(tExchange& exchange, tStatus2& status) {
  tDDSUserSupervisor::serve(exchange, status);
  if (exchange.code() != kPrimitiveControlCommit) return;
  if (const auto* record = settingsAs<nKVSIGR100::tDDS8322Settings>(status)) {
    // Replaces the word even if other supervisors use the DDS.
    board().part<tDDS>().program(*this, record->tuningWord);
  }
}

void tDividerSupervisor::serve(tExchange& exchange, tStatus2& status) {
  if (exchange.code() != kSetDivider) return tEmulatedSupervisor::serve(exchange, status);
  const uint32_t divider = std::get<0>(exchange.read<uint32_t, uint8_t, uint8_t, uint8_t>(status));
  if (exchange.accept(0, status)) (board().part<tSampleClocks>().*clock_).divider = divider;
}

void tSyncPulseSupervisor::serve(tExchange& exchange, tStatus2& status) {
  if (exchange.code() != kSetSyncPulse) return tEmulatedSupervisor::serve(exchange, status);
  const auto [wordTaken, referenceKind, rate, factor, isInput, synchronized, externalTimebase] =
      exchange.read<uint8_t, int32_t, uint64_t, uint32_t, uint8_t, uint8_t, uint8_t>(status);
  auto& clocks = board().part<tSampleClocks>();
  // The new rate is kept only if the answer could be delivered.
  if (!exchange.reply(clocks.syncPulseAnswer, status)) return;
  (isInput ? clocks.input : clocks.output).sampleRate = static_cast<double>(rate) / kRateUnitsPerHertz;
}

}  // namespace nKVEMU100
