/*
 * Drives the emulated driver by raw control codes and compares status, reply bytes and the state
 * left in the board. Most tests plug in a board of their own and reach it through its proxy, with
 * send preparing the buffers. They cover the model table, good and malformed requests, injected
 * failures, host names and boards that are added for good.
 */
#include "emulator/kvemu.h"
#include "emulator/tDriver.h"
#include "kvdcfgu/installedDevices.h"
#include "kvsigcaps/tCapsList.h"
#include "tests/support/tTestBoard.h"

namespace {

using namespace nKVEMU100;
using nKVRTL100::tFieldBlock;
using nKVRTL100::tFixedSizeControlParameterBlock;

// Fills each reply buffer beforehand, so a reply that was never written can be told from one of
// zeros.
constexpr uint8_t kUntouched = 0xEE;

struct tAnswer {
  int32_t status;
  tBytes reply;
};

// Sends one control with a fresh status, so the outcome of one request cannot suppress the next.
// The reply has exactly the size asked for, which lets a case offer one that is too short or too
// long.
tAnswer send(const tTestBoard& board, uint32_t code, tBytes input, size_t replySize) {
  tStatus2 status;
  tBytes reply(replySize, kUntouched);
  const tFixedSizeControlParameterBlock in(input, status);
  tFixedSizeControlParameterBlock out(reply, status);
  board.proxy().control(code, &in, &out, status);
  return {status.getCode(), reply};
}

TEST(EmulatedModels, AgreeWithTheLibrarysTableThroughTheDeviceTree) {
  ASSERT_EQ(allModels().size(), 27U);
  for (const tModel& model : allModels()) {
    SCOPED_TRACE(model.name);
    const tTestBoard board(model.name);
    tStatus2 status;
    const auto* caps = nKVSIGR100::getCapsForDevice(board.guid(), status);
    ASSERT_NE(caps, nullptr);
    tFieldBlock<uint32_t> productID;
    board.proxy().control(12, nullptr, &productID, status);
    EXPECT_EQ(productID.get(), caps->productID);
    EXPECT_EQ(model.name, caps->modelName);
    // The emulator tells more families apart than the library's table does: every family above
    // k830x is compared as k830x.
    EXPECT_EQ(static_cast<uint32_t>(std::min(model.family, tFamily::k830x)), caps->family);
    EXPECT_EQ(model.aiChannelCount, caps->aiCaps ? caps->aiCaps->channels->channelCount : 0);
    EXPECT_EQ(model.aoChannelCount, caps->aoCaps ? caps->aoCaps->channels->channelCount : 0);
  }
}

TEST(EmulatedDriver, AnswersEveryControl) {
  const tTestBoard board("USB-8301");
  board->setSimulated(true);
  auto& driver = board->part<tDriver>();
  // The low byte comes first on the wire, so code 19 is expected to answer 2, 1, 0, 0 for this
  // word.
  driver.sensors[3].statusWord = 0x0102;
  // The order matters, since later steps rely on earlier ones. Code 10 hands back the token that
  // code 9 issued. Code 15 writes AB CD at address 126 of sensor 3; code 14 then reads three bytes
  // from 125 and gets FF AB CD, while sensor 2 still reads FF at 126. Code 17 returns the eight
  // bytes that code 18 stored.
  const struct {
    uint32_t code;
    tBytes input, reply;
  } steps[] = {
      {1},
      {3},
      {5},
      {6},
      {7},
      {8},
      {9, {}, {0x01, 0x00, 0x10, 0xCA}},
      {10, {0x01, 0x00, 0x10, 0xCA}},
      {13},
      {20, {3, 0, 0, 0}},
      {15, {3, 0, 0, 0, 2, 0, 0, 0, 126, 0, 0, 0, 0xAB, 0xCD}},
      {14, {3, 0, 0, 0, 3, 0, 0, 0, 125, 0, 0, 0}, {0xFF, 0xAB, 0xCD}},
      {14, {2, 0, 0, 0, 1, 0, 0, 0, 126, 0, 0, 0}, {0xFF}},
      {16, {3, 0, 0, 0}, {0x14, 3, 0, 0, 0, 0, 0, 0xA5}},
      {18, {3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0}},
      {17, {3, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {19, {3, 0, 0, 0}, {2, 1, 0, 0}},
      {21, {3, 0, 0, 0}},
      {22, {}, {1, 0, 0, 0}},
      {24, {1, 0, 0, 0, 2, 0, 0, 0, 0x55, 0xAA}},
      {28, {9, 1, 0, 2, 0, 3, 0, 2, 0, 3, 0, 0x11, 0x22}, {0x11, 0x22, 0}},
      {28, {9, 1, 0, 2, 0, 3, 0, 0, 0, 4, 0}},
      {29, {}, {0}},
  };
  for (const auto& step : steps) {
    const tAnswer answer = send(board, step.code, step.input, step.reply.size());
    EXPECT_EQ(answer.status, 0) << step.code;
    EXPECT_EQ(answer.reply, step.reply) << step.code;
  }
  EXPECT_EQ(driver.fpgaImage, (tBytes{0x55, 0xAA}));
  // Code 20 selected channel 3 and code 21 let go of it again.
  EXPECT_TRUE(driver.selectedTEDSChannels.empty());
}

TEST(EmulatedDriver, RefusesMalformedControlsWithoutEffect) {
  const tTestBoard board("USB-8301");
  // Each case breaks one rule. Two bytes at 127 end at 129, past the 128 of the memory. Two bytes
  // at 0xFFFFFFFF wrap round to 1 in 32 bits, which a test of the sum alone would let through.
  const struct {
    const char* fault;
    uint32_t code;
    tBytes input;
    size_t replySize;
  } cases[] = {
      {"unknown code", 2},
      {"data where none belongs", 3, {0}},
      {"reply too short", 12, {}, 2},
      {"reply too long", 9, {}, 5},
      {"token never issued", 10, {1, 0, 0, 0}},
      {"no such channel", 16, {4, 0, 0, 0}, 8},
      {"beyond the memory", 15, {0, 0, 0, 0, 2, 0, 0, 0, 127, 0, 0, 0, 1, 2}},
      {"address wraps", 14, {0, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 2},
      {"more data than counted", 15, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
      {"channel not selected", 21, {0, 0, 0, 0}},
      {"image without its header", 24, {2, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const tAnswer answer = send(board, c.code, c.input, c.replySize);
    EXPECT_EQ(answer.status, kStatusBoardRefusedRequest) << c.fault;
    // A refused request must not write even part of a reply.
    EXPECT_EQ(answer.reply, tBytes(c.replySize, kUntouched)) << c.fault;
  }
  const auto& driver = board->part<tDriver>();
  EXPECT_EQ(driver.sensors[0].memory, tBytes(128, 0xFF));
  EXPECT_TRUE(driver.openCalibrationTokens.empty());
  EXPECT_FALSE(driver.fpgaImage);
}

TEST(EmulatedDriver, FailsTheChosenRequestOnceAndLogsIt) {
  const tTestBoard board("PXI-8312");
  send(board, 3, {}, 0);
  // The request before this one is entry 0 of the log and channel 0 is entry 1, so the selection
  // of channel 1 is the one that fails and is entry 2.
  board->failRequest(2);
  std::vector<int32_t> results;
  for (const uint8_t channel : {0, 1, 2}) results.push_back(send(board, 20, {channel, 0, 0, 0}, 0).status);
  EXPECT_EQ(results, (std::vector{0, kStatusBoardFailure, 0}));
  // Channel 1 is missing because the failed request had no effect, and channel 2 shows that the
  // failure does not repeat.
  EXPECT_EQ(board->part<tDriver>().selectedTEDSChannels, (std::multiset<uint32_t>{0, 2}));
  const tRequest failed = board.takeLog().at(2);
  EXPECT_EQ(failed.input, (tBytes{1, 0, 0, 0}));
  EXPECT_EQ(failed.status, kStatusBoardFailure);

  // This failure waits for a code instead of a position, so the request with code 1 passes. As 55
  // is positive it is only a warning, and the reply is still filled in.
  board->failRequestWithCode(12, 55);
  EXPECT_EQ(send(board, 1, {}, 0).status, 0);
  const tAnswer warned = send(board, 12, {}, 4);
  EXPECT_EQ(warned.status, 55);
  EXPECT_EQ(warned.reply, (tBytes{0x7E, 0x70, 0, 0}));
}

TEST(EmulatedDriver, IsReachedThroughItsOwnHostOrTheLocalOne) {
  const tTestBoard board("PXI-8312");
  board->setHostName("rack7");
  for (const std::string_view host : {"rack7", "", "localhost", "127.0.0.1", "rack8"}) {
    tStatus2 status;
    // The control goes through a clone, so the clone has to keep the host name as well.
    nKVRTL120::tDriverProxy(board.guid(), host, status).clone(status)->control(1, nullptr, nullptr, status);
    EXPECT_STATUS(status, host == "rack8" ? kStatusDeviceNotFound : 0) << host;
  }
}

TEST(AddBoard, PlugsInABoardWithoutALogForTheRestOfTheProcess) {
  EXPECT_EQ(kvemuAddBoard(nullptr, "PXI-8311"), -50004);
  EXPECT_EQ(kvemuAddBoard("Lasting", "PXI-0000"), -223091);
  ASSERT_EQ(kvemuAddBoard("Lasting", "PXI-8311"), 0);
  // Names are compared without regard to case, so this one is already taken, even for another
  // model.
  EXPECT_EQ(kvemuAddBoard("LASTING", "PXI-8312"), -88721);

  tStatus2 status;
  tFieldBlock<uint32_t> productID;
  const tGUID device = nKVDCFG100::findInstalledDevice(u"Lasting").value().guid;
  nKVRTL120::tDriverBroker::controlDriver(device, 12, nullptr, &productID, status);
  EXPECT_EQ(productID.get(), 0x28A0U);
  // A log would keep the passwords that pass through it.
  EXPECT_TRUE(tBoard::find(device, "", status)->log().empty());
}

}  // namespace
