/*
 * Checks how sendConfluxMessage() packs a request, when it refuses to send one and what it does to
 * the caller's reply buffer. The fixture's send() offers three bytes and asks for four, over a
 * buffer filled with a marker, so each test can tell copied, zero-filled and untouched bytes
 * apart.
 */
#include "kvsigr/confluxAccess.h"
#include "tests/kvsigr/driver/fixtures.h"

namespace {

// The emulated board replies with the payload, filled up with zeros.
class ConfluxMessage : public testing::Test {
 protected:
  void send(const char* device, const uint8_t* data, int32_t* status) {
    // One byte more than is asked for, so that a write past the end of the reply would destroy the
    // last marker.
    reply.assign(5, 0xEE);
    sendConfluxMessage(device, 0x11, 0x2233, 0x4455, 0x6677, 3, 4, data, reply.data(), status);
  }

  const tTestBoard board{"USB-8301", "Rotor"};
  const tBytes payload{0xA, 0xB, 0xC};
  const tBytes answered{0xA, 0xB, 0xC, 0, 0xEE};
  const tBytes untouched = tBytes(5, 0xEE);
  tBytes reply;
};

TEST_F(ConfluxMessage, PacksTheRequestAndCopiesTheReply) {
  send("rOTOR", payload.data(), nullptr);
  EXPECT_EQ(reply, answered);
  int32_t status = 0;
  sendConfluxMessage("Rotor", 1, 2, 3, 4, 0, 0, nullptr, reply.data(), &status);
  sendConfluxMessage("Rotor", 1, 2, 3, 4, 0, 4, nullptr, nullptr, &status);
  EXPECT_EQ(status, 0);

  const auto log = board.takeLog();
  ASSERT_EQ(log.size(), 3U);
  EXPECT_EQ(log[0].code, 28U);
  // Two-byte values go low byte first, so 0x2233 becomes 33 22. The two lengths follow as 3 0 and
  // 4 0, then the payload after 11 bytes of header.
  EXPECT_EQ(log[0].input, (tBytes{0x11, 0x33, 0x22, 0x55, 0x44, 0x77, 0x66, 3, 0, 4, 0, 0xA, 0xB, 0xC}));
  EXPECT_EQ(log[1].input, (tBytes{1, 2, 0, 3, 0, 4, 0, 0, 0, 0, 0}));
  EXPECT_EQ(log[2].input, (tBytes{1, 2, 0, 3, 0, 4, 0, 0, 0, 4, 0}));
  // No output is requested if the length is zero or the buffer is null, though the header still
  // carries the 4.
  EXPECT_FALSE(log[1].output || log[2].output);
}

TEST_F(ConfluxMessage, IsSentOnlyWithoutAnError) {
  // An earlier warning survives a successful call, an earlier error prevents it, and missing data
  // replaces the warning with an error.
  const struct {
    const char* device;
    const uint8_t* data;
    int32_t onEntry, onExit;
  } cases[] = {{"Rotor", payload.data(), 77, 77},
               {"Rotor", payload.data(), -77, -77},
               {"Rotor", nullptr, 77, -50004},
               {"Stator", payload.data(), 0, kStatusDeviceNotFound},
               {nullptr, payload.data(), 0, kStatusDeviceNotFound}};
  for (const auto& c : cases) {
    int32_t status = c.onEntry;
    send(c.device, c.data, &status);
    EXPECT_EQ(status, c.onExit);
    EXPECT_EQ(board.takeCodes(), c.onExit < 0 ? tCodes{} : tCodes{28});
    EXPECT_EQ(reply, c.onExit < 0 ? untouched : answered);
  }
}

TEST_F(ConfluxMessage, ReportsEveryFailureAndClosesTheConfiguration) {
  const auto job = [&](tStatus2& status) {
    send("Rotor", payload.data(), &status.code());
    // A failure at any step must leave the whole buffer alone, not half a reply.
    EXPECT_EQ(reply, status.isFatal() ? untouched : answered);
  };
  sweepAllocationFailures(job);
  sweepRequestFailures(board, job);
}

}  // namespace
