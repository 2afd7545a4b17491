#include "emulator/tPluggedBoard.h"
#include "kvsigr/confluxAccess.h"
#include "tests/support/status.h"
#include "tests/system/runHost.h"

namespace {

TEST(Models, TheHostDescribesEachBoardInOneLine) {
  const tHostRun run = runHost("models");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(std::ranges::count(run.output, '\n'), 26);
  for (const char* line :
       {"PXI-8322 = 8 AI, 1000 to 102400 S/s, +-10 V\n", "USB-8302 = 5 AI, 1000 to 102400 S/s, +-40 V\n",
        "PCI-8311 = 2 AI, 31.25 to 204800 S/s, +-0.316/1/3.16/10/31.6/42.4 V; 2 AO, 1000 to 204800 S/s, +-0.1/1/10 "
        "V\n"}) {
    EXPECT_TRUE(run.printed(line)) << line << run.output;
  }
}

TEST(Models, AUSBDeviceAnswersTheExportedConfluxFunction) {
  const nHost::tLoadedLibrary library;
  const auto send = library.find<decltype(sendConfluxMessage)>("sendConfluxMessage");
  ASSERT_NE(send, nullptr);
  tStatus2 status;
  const nKVEMU100::tPluggedBoard board("Dev1", "USB-8302", status);
  const uint8_t payload = 0x5A;
  uint8_t reply = 0;
  send("Dev1", 1, 2, 3, 4, 1, 1, &payload, &reply, &status.code());
  EXPECT_OK(status);
  EXPECT_EQ(reply, payload);
}

}  // namespace
