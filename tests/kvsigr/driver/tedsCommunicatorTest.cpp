#include "emulator/tDriver.h"
#include "kvsigr/driver/tTEDSCommunicator.h"
#include "tests/kvsigr/driver/fixtures.h"

namespace nKVSIGR100 {
namespace {

using tSent = std::tuple<uint32_t, std::optional<tBytes>, std::optional<tBytes>>;  // code, input, output
constexpr auto kNoBlock = std::nullopt;

class TEDSCommunicator : public testing::Test {
 protected:
  std::vector<tSent> takeSent() const {
    std::vector<tSent> sent;
    for (const auto& request : board.takeLog()) sent.emplace_back(request.code, request.input, request.output);
    return sent;
  }

  const tTestBoard board{"PXI-8348"};
  const nKVRTL120::tDriverProxy proxy = board.proxy();
  tStatus2 status;
  std::optional<tTEDSCommunicator> teds{std::in_place, &proxy, status};
};

TEST_F(TEDSCommunicator, EachOperationIsOneControlAndTheFirstChannelStaysSelected) {
  board->part<nKVEMU100::tDriver>().sensors[7].statusWord = 0x01020304;
  const tBytes data{1, 2, 3, 4, 5, 6, 7, 8};
  tBytes memory(3);
  tBytes id(8);
  tBytes block(8);
  teds->writeMemory(3, 2, 9, data.data(), status);
  teds->readMemory(3, 3, 8, memory.data(), status);
  teds->readMemory(5, 0, 1, nullptr, status);
  teds->get8ByteIDBlock(5, id.data(), status);
  teds->write8ByteBlock(6, data.data(), status);
  teds->read8ByteBlock(6, block.data(), status);
  EXPECT_EQ(teds->readStatusWord(7, status), 0x01020304U);
  teds.reset();

  EXPECT_OK(status);
  EXPECT_EQ(memory, (tBytes{0xFF, 1, 2}));
  EXPECT_EQ(id, (tBytes{0x14, 5, 0, 0, 0, 0, 0, 0xA5}));
  EXPECT_EQ(block, data);
  const std::vector<tSent> expected = {{20, tBytes{3, 0, 0, 0}, kNoBlock},
                                       {15, tBytes{3, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0, 1, 2}, kNoBlock},
                                       {14, tBytes{3, 0, 0, 0, 3, 0, 0, 0, 8, 0, 0, 0}, memory},
                                       {14, tBytes{5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, tBytes{}},
                                       {16, tBytes{5, 0, 0, 0}, id},
                                       {18, tBytes{6, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0}, kNoBlock},
                                       {17, tBytes{6, 0, 0, 0}, data},
                                       {19, tBytes{7, 0, 0, 0}, tBytes{4, 3, 2, 1}},
                                       {21, tBytes{3, 0, 0, 0}, kNoBlock}};
  EXPECT_EQ(takeSent(), expected);
}

TEST_F(TEDSCommunicator, AFailedSelectionIsTriedAgainAndAFailedReadLeavesTheBuffer) {
  tBytes id(8, 0xEE);
  for (const uint32_t failing : {20, 16}) {
    board->failRequestWithCode(failing);
    teds->get8ByteIDBlock(failing == 20 ? 1 : 2, id.data(), status.clear());
    EXPECT_STATUS(status, kStatusBoardFailure);
  }
  EXPECT_EQ(id, tBytes(8, 0xEE));
  EXPECT_EQ(board.takeCodes(), (tCodes{20, 20, 16}));
  teds.reset();
  EXPECT_EQ(takeSent(), (std::vector<tSent>{{21, tBytes{2, 0, 0, 0}, kNoBlock}}));
}

TEST_F(TEDSCommunicator, SendsNothingForABadRequest) {
  using tRequest = void (*)(tTEDSCommunicator&, tStatus2&);
  static uint8_t byte = 0;
  const std::pair<tRequest, int32_t> cases[] = {
      {[](auto& t, auto& s) { t.readMemory(0, 1, 0, nullptr, s); }, -50004},
      {[](auto& t, auto& s) { t.writeMemory(0, 1, 0, nullptr, s); }, -50004},
      {[](auto& t, auto& s) { t.get8ByteIDBlock(0, nullptr, s); }, -50004},
      {[](auto& t, auto& s) { t.read8ByteBlock(0, nullptr, s); }, -50004},
      {[](auto& t, auto& s) { t.write8ByteBlock(0, nullptr, s); }, -50004},
      {[](auto& t, auto& s) { t.writeMemory(0, 0xFFFFFFF4, 0, &byte, s); }, -50175}};
  tTEDSCommunicator withoutProxy(nullptr, status);
  EXPECT_STATUS(status, -50004);
  for (const auto& [request, code] : cases) {
    request(*teds, status.clear());
    EXPECT_STATUS(status, code);
    request(withoutProxy, status.clear());
    EXPECT_STATUS(status, -223001);
  }
  EXPECT_EQ(teds->readStatusWord(0, status), 0U);
  withoutProxy.readStatusWord(0, status.clear());
  EXPECT_STATUS(status, -223001);
  teds.reset();
  EXPECT_EQ(board.takeCodes(), tCodes{});
}

}  // namespace
}  // namespace nKVSIGR100
