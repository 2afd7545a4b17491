/*
 * Tests the library's exported functions for direct access to a board's EEPROM and to the gains
 * and offsets in its FPGA, against emulated boards. The fixture loads the built library and plugs
 * in one board of each family, A and B. Tests then compare return values, status codes, the bytes
 * the emulator stores and the requests it logged. The functions keep a configuration per family
 * between calls, so sessions are closed before the leak checks finish. Steps within a test often
 * rely on bytes or write protection left by earlier steps.
 */
#include <thread>

#include "emulator/tFPGARegisters.h"
#include "host/loader/tLoadedLibrary.h"
#include "kvsigr/tDirectEEPROMAccess.h"
#include "tests/support/tTestBoard.h"
#include "tests/support/wire.h"

// Calls a function of the built library, found by its undecorated name and typed by the public header.
#define CALL(name, ...) exported<decltype(name)>(#name)(__VA_ARGS__)

namespace {

using namespace nKVEMU100;
using tWire = std::vector<std::string>;

// Positive codes are warnings, with which a call still does its work; negative codes are errors,
// which stop the functions of reportingCalls before they send a request.
constexpr int32_t kWarning = 200001;
constexpr int32_t kEarlierError = -200001;
constexpr uint8_t kData[] = {0xAA, 0xBB, 0xCC};

class DirectEEPROM : public testing::Test {
 protected:
  // Runs before the members are destroyed, so a configuration that is still held does not count as
  // a leak.
  void TearDown() override { closeSessions(); }

  template <class Function>
  Function* exported(const char* name) const {
    // A missing export becomes an exception that names it, instead of a call through a null
    // pointer.
    Function* function = library.find<Function>(name);
    if (!function) throw std::runtime_error(std::string(name) + " is not exported");
    return function;
  }

  void closeSessions() const {
    // Both families are closed because an ordinary read or write also leaves a configuration
    // behind, even if the test opened no session. Closing a family that has none does no harm.
    CALL(KV831xCloseEEPROMSession);
    CALL(closeEEPROMSession);
  }

  struct tCall {
    std::function<void()> run;
    const char* command;
  };

  static void expectOneCommandEach(const tTestBoard& board, const std::string& primitive,
                                   std::initializer_list<tCall> calls) {
    for (const auto& call : calls) {
      call.run();
      // Taking the log empties it, so the next call is judged by its own requests alone.
      const auto log = board.takeLog();
      // The command is framed by requests 1 and 4, three in all. A mismatch leaves only this
      // helper, skipping its remaining calls, while the test itself goes on.
      ASSERT_EQ(wireOf(log), (tWire{"1", call.command, "4"}));
      EXPECT_EQ(log[1].supervisor, "nKVSIGR100::" + primitive + "PrimitiveSupervisor");
      EXPECT_EQ(log[1].status, 0) << call.command;
    }
  }

  // The functions that take over their caller's code, each on the given device.
  std::vector<std::function<void(int32_t*)>> reportingCalls(const char* device) {
    // Enabling comes first and disabling last, because write protection outlives a call and would
    // make the later block write fail.
    return {
        [=, this](int32_t* code) { CALL(KV831xwriteEnableEEPROMWithStatus, device, code); },
        [=, this](int32_t* code) { CALL(KV831xwriteEEPROMBlock, device, 470, 3, kData, code); },
        [=, this](int32_t* code) { CALL(KV831xreadEEPROMBlock, device, 470, 3, buffer.data(), code); },
        [=, this](int32_t* code) { CALL(KV831xwriteEEPROMChecksum, device, 0, code); },
        [=, this](int32_t* code) { CALL(KV831xreadEEPROMChecksum, device, 0, code); },
        [=, this](int32_t* code) { CALL(KV831xwriteDisableEEPROMWithStatus, device, code); },
    };
  }

  // Members are destroyed in reverse order: the boards go first, then the two checks compare their
  // counts, and the library is unloaded last, so it is still there for them.
  const nHost::tLoadedLibrary library;
  const tLeakCheck leakCheck;
  const tRuntimeCheck runtimeCheck;
  const tTestBoard board831x{"PXI-8311", "A"};
  const tTestBoard board832x{"PXI-8322", "B"};
  // The pattern 0x55 shows whether a read has touched the buffer.
  tBytes buffer = tBytes(3, 0x55);
  int32_t status = 0;
};

// clang-format off
TEST_F(DirectEEPROM, Each831xFunctionSendsItsOneCommand) {
  // Adjacent literals join into one hexadecimal input: address, then value or count, then a
  // further word that is 1 for writes and 0 for reads. Numbers are little-endian, so 0x1E1 appears
  // as E1010000. Reads depend on the writes above them and overlap them on purpose: 0x12 at 0x1E0
  // and 0x56 at 0x1E1 read back as 0x5612. Device "a" reaches board A, so case does not matter.
  // The enabling calls follow the disabling ones, which leaves writing enabled for the checksum.
  expectOneCommandEach(board831x, "tEEPROM831x", {
      {[&] { CALL(KV831xwriteEEPROMU8, "A", 0x1E0, 0x12); }, "256 E0010000" "12" "01000000"},
      {[&] { CALL(KV831xwriteEEPROMU16, "A", 0x1E1, 0x3456); }, "257 E1010000" "5634" "01000000"},
      {[&] { CALL(KV831xwriteEEPROMU32, "A", 64, 0x789ABCDE); }, "258 40000000" "DEBC9A78" "01000000"},
      {[&] { CALL(KV831xwriteEEPROMBlock, "A", 68, 3, kData, &status); },
       "259 44000000" "03000000" "01000000" "AABBCC"},
      {[&] { EXPECT_EQ(CALL(KV831xreadEEPROMU8, "A", 0x1E2), 0x34); }, "260 E2010000" "00000000 > 1"},
      {[&] { EXPECT_EQ(CALL(KV831xreadEEPROMU16, "A", 0x1E0), 0x5612); }, "261 E0010000" "00000000 > 2"},
      {[&] { EXPECT_EQ(CALL(KV831xreadEEPROMU32, "a", 66), 0xBBAA789A); }, "262 42000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMBlock, "A", 67, 3, buffer.data(), &status); },
       "263 43000000" "03000000" "00000000 > 3"},
      {[&] { CALL(KV831xwriteDisableEEPROM, "A"); }, "264"},
      {[&] { CALL(KV831xwriteDisableEEPROMWithStatus, "A", &status); }, "264"},
      {[&] { CALL(KV831xwriteEnableEEPROM, "A"); }, "265"},
      {[&] { CALL(KV831xwriteEnableEEPROMWithStatus, "A", &status); }, "265"},
      {[&] { CALL(KV831xwriteEEPROMChecksum, "A", 7, &status); }, "266 07000000"},
      {[&] { CALL(KV831xreadEEPROMChecksum, "A", 9, &status); }, "267 09000000 > 2"},
      // Addresses 64, 168, 180, 160 (an unknown gain), 140, 168, 200 and 196 (an unknown attenuation).
      {[&] { EXPECT_EQ(CALL(KV831xreadEEPROMAIGain, "A", 0, -20), 0x789ABCDEU); }, "262 40000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMAIGain, "A", 2, 0); }, "262 A8000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMAIGain, "A", 2, 30); }, "262 B4000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMAIGain, "A", 2, -15); }, "262 A0000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMAIOffset, "A", 1, -10); }, "262 8C000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMAOGain, "A", 0, 0); }, "262 A8000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMAOOffset, "A", 1, -20); }, "262 C8000000" "00000000 > 4"},
      {[&] { CALL(KV831xreadEEPROMAOOffset, "A", 1, 10); }, "262 C4000000" "00000000 > 4"},
  });
  // Codes 256 to 259 occur in the list above too, so only the supervisor's name tells these
  // requests apart. The two reads return what the two writes stored for the same channel.
  expectOneCommandEach(board831x, "tFPGAUpdator831x", {
      {[&] { CALL(KV831xwriteAIGain, "A", 1, 0x812345); }, "256 01000000" "45238100"},
      {[&] { CALL(KV831xwriteAIOffset, "A", 1, 0xFFFFFFFE); }, "257 01000000" "FEFFFFFF"},
      {[&] { EXPECT_EQ(CALL(KV831xreadAIGain, "A", 1), 0x812345U); }, "258 01000000 > 4"},
      {[&] { EXPECT_EQ(CALL(KV831xreadAIOffset, "A", 1), 0xFFFFFFFE); }, "259 01000000 > 4"},
  });
  // An error would have lasted until here, since these calls leave an earlier error in place.
  EXPECT_EQ(status, 0);
  // Byte 67 is the top byte of 0x789ABCDE, and AA and BB are the first two bytes of the block
  // written at 68.
  EXPECT_EQ(hexOf(buffer), "78AABB");
  // Reads the emulator's memory without going through the library, so matching mistakes in its
  // reads and writes cannot hide each other.
  EXPECT_EQ(board831x->part<tEEPROM>().stored<uint32_t>(66), 0xBBAA789A);
}

TEST_F(DirectEEPROM, Each832xFunctionSendsItsOneCommand) {
  // These inputs carry no further word after the address or value. The stored bytes overlap again:
  // 12 at 86 and 56 34 from 87 make the word at 85 read 0x34561200, with a zero in byte 85. The
  // gain and offset reads at the end use addresses 66 and 86 and so find the values written
  // before.
  expectOneCommandEach(board832x, "tEEPROM832x", {
      {[&] { CALL(writeEEPROMU8, "B", 86, 0x12); }, "256 56000000" "12"},
      {[&] { CALL(writeEEPROMU16, "B", 87, 0x3456); }, "257 57000000" "5634"},
      {[&] { CALL(writeEEPROMU32, "B", 66, 0x789ABCDE); }, "258 42000000" "DEBC9A78"},
      {[&] { EXPECT_EQ(CALL(readEEPROMU8, "B", 67), 0xBC); }, "260 43000000 > 1"},
      {[&] { EXPECT_EQ(CALL(readEEPROMU16, "B", 68), 0x789A); }, "261 44000000 > 2"},
      {[&] { EXPECT_EQ(CALL(readEEPROMU32, "B", 85), 0x34561200U); }, "262 55000000 > 4"},
      {[&] { CALL(writeDisableEEPROM, "B"); }, "264"},
      {[&] { CALL(writeEnableEEPROM, "B"); }, "265"},
      {[&] { CALL(writeEEPROMChecksum, "B", 7); }, "266 07000000"},
      {[&] { CALL(readEEPROMChecksum, "B", 9, &status); }, "267 09000000 > 2"},
      {[&] { EXPECT_EQ(CALL(KV832xreadEEPROMAIGain, "B", 3), 0x789ABCDEU); }, "262 42000000 > 4"},
      {[&] { EXPECT_EQ(CALL(KV832xreadEEPROMAIOffset, "B", 0), 0x345612U); }, "262 56000000 > 4"},
  });
  expectOneCommandEach(board832x, "tFPGAUpdator832x", {
      {[&] { CALL(writeGain, "B", 7, 0x812345); }, "256 07000000" "45238100"},
      {[&] { CALL(writeOffset, "B", 7, 0xFFFFFFFE); }, "257 07000000" "FEFFFFFF"},
      {[&] { EXPECT_EQ(CALL(readGain, "B", 7), 0x812345U); }, "258 07000000 > 4"},
      {[&] { EXPECT_EQ(CALL(readOffset, "B", 7), 0xFFFFFFFE); }, "259 07000000 > 4"},
  });
}
// clang-format on

TEST_F(DirectEEPROM, ChecksumIsRenewedOnlyOnRequest) {
  // An erased memory holds 0xFF throughout, so its stored checksum reads 0xFFFF, and it stays so
  // after the single byte write. On request, the sum of the 510 bytes after the checksum is
  // stored, cut to 16 bits with the low byte first, which puts 0xF3 at address 0.
  board831x->part<tEEPROM>().erase();
  CALL(KV831xwriteEEPROMU8, "A", 511, 0xF0);
  EXPECT_EQ(CALL(KV831xreadEEPROMChecksum, "A", 0, &status), 0xFFFF);
  CALL(KV831xwriteEEPROMChecksum, "A", 0, &status);
  // 509 * 255 + 240 = 0x1FBF3
  EXPECT_EQ(CALL(KV831xreadEEPROMChecksum, "A", 0, &status), 0xFBF3);
  EXPECT_EQ(CALL(KV831xreadEEPROMU8, "A", 0), 0xF3);
  EXPECT_EQ(status, 0);
}

TEST_F(DirectEEPROM, CallersCodeIsTakenOver) {
  auto calls = reportingCalls("A");
  for (const auto& call : calls) {
    // An earlier error must come back unchanged, with nothing sent to the board.
    call(&(status = kEarlierError));
    EXPECT_EQ(status, kEarlierError);
    EXPECT_TRUE(board831x.takeLog().empty());

    // A warning lets the call run and survives its success; a null pointer is accepted as well.
    // The two calls send three requests each, hence six.
    call(&(status = kWarning));
    EXPECT_EQ(status, kWarning);
    call(nullptr);
    EXPECT_EQ(board831x.takeLog().size(), 6U);

    // The second of the three requests is the command itself. Its failure replaces the warning.
    board831x->failRequest(2);
    call(&(status = kWarning));
    EXPECT_EQ(status, kStatusBoardFailure);
    board831x->clearLog();
  }
  // A call skipped because of an earlier error returns 0.
  EXPECT_EQ(CALL(KV831xreadEEPROMChecksum, "A", 0, &(status = kEarlierError)), 0);
}

TEST_F(DirectEEPROM, ChecksumReadOf832xOverwritesTheCallersCode) {
  const uint16_t checksum = board832x->part<tEEPROM>().stored<uint16_t>(0);
  // Unlike the 831x functions, this one does its work despite an earlier error and sets the code
  // to its own result, which is 0 here.
  EXPECT_EQ(CALL(readEEPROMChecksum, "B", 0, &(status = kEarlierError)), checksum);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(CALL(readEEPROMChecksum, "B", 0, nullptr), checksum);
  // No board is named C, so the old error gives way to the new one and the result is 0.
  EXPECT_EQ(CALL(readEEPROMChecksum, "C", 0, &(status = kEarlierError)), 0);
  EXPECT_EQ(status, kStatusDeviceNotFound);
}

TEST_F(DirectEEPROM, DeviceThatCannotBeServedIsReportedAndLeftAlone) {
  const tBytes before = board832x->part<tEEPROM>().storedBytes();
  // Null has a code of its own. The third name only begins like that of board A and must not match
  // it. Board B exists but belongs to the other family, so it refuses the request.
  const std::pair<const char*, int32_t> cases[] = {{nullptr, -50004},
                                                   {"", kStatusDeviceNotFound},
                                                   {"A\xC3\xA4", kStatusDeviceNotFound},
                                                   {"B", kStatusBoardRefusedRequest}};
  for (const auto& [device, code] : cases) {
    for (const auto& call : reportingCalls(device)) {
      call(&(status = 0));
      EXPECT_EQ(status, code);
    }
    // These functions take no status; their failure shows only in a result of 0 and in unchanged
    // memory.
    CALL(KV831xwriteEEPROMU8, device, 246, 1);
    EXPECT_EQ(CALL(KV831xreadEEPROMU8, device, 246), 0);
    EXPECT_EQ(CALL(KV831xreadAIGain, device, 0), 0U);
  }
  EXPECT_EQ(hexOf(buffer), "555555");
  EXPECT_EQ(board832x->part<tEEPROM>().storedBytes(), before);
  // No request strayed to the other board.
  EXPECT_TRUE(board831x.takeLog().empty());
}

TEST_F(DirectEEPROM, BlockArgumentsAreChecked) {
  const tBytes before = board831x->part<tEEPROM>().storedBytes();
  // Requests are counted per call. Null bytes are accepted for a count of 0, and an earlier error
  // takes precedence over the null check, while a warning does not. The count 0xFFFFFFF4 plus the
  // 12 bytes that precede the data in a block write makes exactly 2^32, which wraps to 0 in 32
  // bits. A block of 3 at 510 runs past the 512 bytes, and 0xFFFFFFFF + 3 wraps to 2, yet the
  // board must refuse it too.
  const struct {
    uint32_t address;
    uint32_t count;
    uint8_t* bytes;
    int32_t entryCode;
    int32_t code;
    size_t requests;
  } cases[] = {
      {0, 0, nullptr, kEarlierError, kEarlierError, 0},
      {0, 0, nullptr, 0, 0, 0},
      {0, 3, nullptr, kWarning, -50004, 0},
      {0, 3, nullptr, kEarlierError, kEarlierError, 0},
      {0, 0xFFFFFFF4, buffer.data(), 0, -223000, 2},
      {510, 3, buffer.data(), 0, kStatusBoardRefusedRequest, 3},
      {0xFFFFFFFF, 3, buffer.data(), 0, kStatusBoardRefusedRequest, 3},
  };
  for (const auto& c : cases) {
    // Names the failing row by its index.
    SCOPED_TRACE(&c - cases);
    CALL(KV831xreadEEPROMBlock, "A", c.address, c.count, c.bytes, &(status = c.entryCode));
    EXPECT_EQ(status, c.code);
    CALL(KV831xwriteEEPROMBlock, "A", c.address, c.count, c.bytes, &(status = c.entryCode));
    EXPECT_EQ(status, c.code);
    // The read and the write are expected to send the same number of requests, hence the factor of
    // two.
    EXPECT_EQ(board831x.takeLog().size(), 2 * c.requests);
  }
  EXPECT_EQ(hexOf(buffer), "555555");
  EXPECT_EQ(board831x->part<tEEPROM>().storedBytes(), before);
}

TEST_F(DirectEEPROM, WriteProtectionOutlivesTheCall) {
  const tBytes before = board831x->part<tEEPROM>().storedBytes();
  CALL(KV831xwriteDisableEEPROM, "A");
  // This function cannot report the refusal, so the block write checks the code and the comparison
  // below checks that neither changed a byte.
  CALL(KV831xwriteEEPROMU32, "A", 64, 1);
  CALL(KV831xwriteEEPROMBlock, "A", 64, 3, kData, &status);
  EXPECT_EQ(status, kStatusBoardRefusedRequest);
  EXPECT_EQ(board831x->part<tEEPROM>().storedBytes(), before);

  // The protection is a state of the board, so only an explicit call lifts it.
  CALL(KV831xwriteEnableEEPROM, "A");
  CALL(KV831xwriteEEPROMU32, "A", 64, 1);
  EXPECT_EQ(CALL(KV831xreadEEPROMU32, "A", 64), 1U);
}

TEST_F(DirectEEPROM, EachFamilyKeepsOneConfigurationUntilItIsClosed) {
  // Counts the allocator's live blocks beyond those that existed when the lambda was made; each
  // configuration is one block.
  const auto configurations = [before = allocatorStatistics().liveBlocks] {
    return allocatorStatistics().liveBlocks - before;
  };
  // With an earlier error nothing is opened.
  CALL(KV831xOpenEEPROMSessionWithStatus, &(status = kEarlierError));
  EXPECT_EQ(configurations(), 0U);
  CALL(KV831xOpenEEPROMSession);
  EXPECT_EQ(configurations(), 1U);
  // Opening again and reading both reuse the configuration, so the count stays at one.
  CALL(KV831xOpenEEPROMSessionWithStatus, &(status = kWarning));
  CALL(KV831xreadEEPROMU8, "A", 0);
  EXPECT_EQ(status, kWarning);
  EXPECT_EQ(configurations(), 1U);

  CALL(openEEPROMSession);
  // Closing with an earlier error does nothing, so both families still hold theirs.
  CALL(KV831xCloseEEPROMSessionWithStatus, &(status = kEarlierError));
  EXPECT_EQ(configurations(), 2U);
  // The second round closes a session that is already closed, which must neither fail nor touch
  // the other family.
  for (int repeat = 0; repeat < 2; ++repeat) {
    CALL(KV831xCloseEEPROMSessionWithStatus, &(status = kWarning));
    EXPECT_EQ(status, kWarning);
    EXPECT_EQ(configurations(), 1U);
  }
  CALL(closeEEPROMSession);
  EXPECT_EQ(configurations(), 0U);
  // A read without an open session creates the configuration and keeps it; TearDown releases it.
  EXPECT_EQ(CALL(readEEPROMU8, "B", 5), 5);
  EXPECT_EQ(configurations(), 1U);
}

TEST_F(DirectEEPROM, NoFailureLeavesAnythingBehindOrGoesUnreported) {
  for (const auto& call : reportingCalls("A")) {
    sweepRequestFailures(board831x, [&](tStatus2& result) {
      // Drops the previous run's requests, so the log compared below belongs to this run alone.
      board831x->clearLog();
      call(&result.code());
      // The sweep checks for leaks after each run, so the configuration has to go before the job
      // ends.
      closeSessions();
      const auto log = board831x->log();
      // The caller must see an error exactly when some request in the log failed, whichever it
      // was.
      EXPECT_EQ(result.isFatal(), std::ranges::count(log, kStatusBoardFailure, &tRequest::status) != 0);
    });
  }
  // These functions report no status, so the sweep checks only that nothing stays behind.
  sweepRequestFailures(board832x, [&](tStatus2&) {
    CALL(writeGain, "B", 0, 1);
    CALL(KV832xreadEEPROMAIGain, "B", 0);
    closeSessions();
  });

  // The long name needs memory of its own when copied into a string, which gives the allocation
  // sweep more places to fail.
  const tTestBoard board("PCI-8312", "A name too long for a short string");
  board->part<tEEPROM>().storeBytes(64, kData);
  sweepAllocationFailures([&](tStatus2& result) {
    const tRuntimeCheck runtimes;
    // Restores the pattern that the run before may have overwritten.
    buffer.assign(3, 0x55);
    CALL(KV831xreadEEPROMBlock, board->name().c_str(), 64, 3, buffer.data(), &result.code());
    closeSessions();
    // The read is all or nothing: if an allocation fails, the caller's buffer keeps its old bytes.
    EXPECT_EQ(hexOf(buffer), result.isFatal() ? "555555" : "AABBCC");
    EXPECT_STATUS(result, result.isFatal() ? -50352 : 0);
  });
}

TEST_F(DirectEEPROM, BoardsOfOneFamilyServeDifferentThreads) {
  // Belongs to the same family as board A, so both threads share one configuration while each
  // works on its own memory.
  const tTestBoard other("PXI-8312", "C");
  const auto exercise = [&](const char* device) {
    for (uint32_t value = 1; value <= 200; ++value) {
      CALL(KV831xwriteEEPROMU32, device, 480, value);
      // Drops the shared configuration, possibly while the other thread is using it; the read that
      // follows has to create it again if it is gone.
      CALL(KV831xCloseEEPROMSession);
      ASSERT_EQ(CALL(KV831xreadEEPROMU32, device, 480), value);
    }
  };
  std::thread second(exercise, "C");
  exercise("A");
  // A failed ASSERT returns only from the lambda, so the join is still reached, before board C is
  // unplugged.
  second.join();
}

}  // namespace
