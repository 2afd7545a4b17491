#pragma once

#include <array>
#include <set>

#include "emulator/tEmulatedSupervisor.h"

namespace nKVEMU100 {

// The board's one DDS, which all its runtimes share.
class tDDS : public tBoardPart {
 public:
  static constexpr std::string_view kPartName = "dds";
  explicit tDDS(tBoard& /*board*/) {}

  // Makes `user` a user, and answers whether the DDS now runs `word`: it does unless another user holds another word.
  bool request(const tEmulatedSupervisor& user, uint32_t word);
  // Makes `user` a user and runs `word`, whoever else is one.
  void program(const tEmulatedSupervisor& user, uint32_t word);
  void release(const tEmulatedSupervisor& user) { users_.erase(&user); }
  void powerCycle() override;

  // 0 at first; it keeps running after the last user has left.
  uint32_t tuningWord() const { return tuningWord_; }
  size_t userCount() const { return users_.size(); }

 private:
  uint32_t tuningWord_ = 0;
  std::set<const tEmulatedSupervisor*> users_;
};

// What the dividers and the sync pulse were told last; 0 before that.
struct tSampleClocks : tBoardPart {
  static constexpr std::string_view kPartName = "sample clocks";
  explicit tSampleClocks(tBoard& /*board*/) {}
  void powerCycle() override { input = output = {}; }

  struct tClock {
    uint32_t divider = 0;
    double sampleRate = 0.0;  // S/s; stays 0 on a device without a sync pulse
  };
  tClock input;
  tClock output;
  // The sync pulse's answer to the arbitrator.
  std::array<uint8_t, 3> syncPulseAnswer{};
};

class tDDSUserSupervisor : public tEmulatedSupervisor {
 protected:
  // Leaves the DDS on the uncommit code.
  void serve(tExchange& exchange, tStatus2& status) override;
  void letGo() override;
};

// The timing arbitrator asks it for a word.
class tArbitratedDDSSupervisor : public tDDSUserSupervisor {
  void serve(tExchange& exchange, tStatus2& status) override;
};

// The 832x boards have no arbitrator: the commit code programs the word of the record.
class tDDS8322Supervisor : public tDDSUserSupervisor {
  void serve(tExchange& exchange, tStatus2& status) override;
};

class tDividerSupervisor : public tEmulatedSupervisor {
 protected:
  explicit tDividerSupervisor(tSampleClocks::tClock tSampleClocks::*clock) : clock_(clock) {}

 private:
  void serve(tExchange& exchange, tStatus2& status) override;

  tSampleClocks::tClock tSampleClocks::*clock_;
};

struct tInputDividerSupervisor : tDividerSupervisor {
  tInputDividerSupervisor() : tDividerSupervisor(&tSampleClocks::input) {}
};

struct tOutputDividerSupervisor : tDividerSupervisor {
  tOutputDividerSupervisor() : tDividerSupervisor(&tSampleClocks::output) {}
};

class tSyncPulseSupervisor : public tEmulatedSupervisor {
  void serve(tExchange& exchange, tStatus2& status) override;
};

}  // namespace nKVEMU100
