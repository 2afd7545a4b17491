/*
 * Checks what initializing a driver sends to each kind of board, above all the FPGA image read
 * from the install folder. The fixture inherits that folder, so a test can remove, replace or
 * resize an image before it calls initialize(). That method clears the status, runs the
 * initialization and sorts the board's log into the codes of the driver's own requests and the
 * block of the download. Afterwards the status still belongs to that run, so tests check it next.
 */
#include "emulator/tDriver.h"
#include "kvsigr/driver/fpgaImages.h"
#include "tests/kvsigr/driver/fixtures.h"
#include "tests/support/tInstallFolder.h"

namespace {

namespace fs = std::filesystem;
using nKVEMU100::tFamily;
using nKVRTL120::tDriverBroker;

class DriverInitializers : public testing::Test, protected tInstallFolder {
 protected:
  // The driver controls that were sent; the block of the download stays in `download`.
  tCodes initialize(const tTestBoard& board) {
    tDriverBroker::initializeDriver(board.guid(), status.clear());
    tCodes codes;
    // Forgets the download of an earlier run, which would otherwise pass for one of this run.
    download.reset();
    for (const auto& request : board.takeLog()) {
      if (!request.supervisor.empty()) continue;
      codes.push_back(request.code);
      if (request.code == 24) download = request.input;
    }
    return codes;
  }

  // Breaks the image of a PXI and of a USB model, neither of which may then get anything.
  template <class Damage>
  void expectRefusals(Damage damage, int32_t codeOnPXI, int32_t codeOnUSB) {
    for (const auto& [model, code] : {std::pair("PXI-8312", codeOnPXI), std::pair("USB-8302", codeOnUSB)}) {
      damage(pathOf(model));
      // These two requests come before the image is opened. Nothing may follow them, neither a
      // download nor the later controls.
      EXPECT_EQ(initialize(tTestBoard(model)), (tCodes{22, 12})) << model;
      EXPECT_STATUS(status, code);
    }
  }

  tStatus2 status;
  // Optional, because an empty download differs from none: the first is an empty block, the second
  // std::nullopt.
  std::optional<tBytes> download;
};

TEST_F(DriverInitializers, EveryIdentityGetsItsControlsAndItsImage) {
  for (const auto& model : nKVEMU100::allModels()) {
    for (const bool simulated : {false, true}) {
      SCOPED_TRACE(std::string(model.name) + (simulated ? ", simulated" : ""));
      const tTestBoard board(model.name);
      board->setSimulated(simulated);
      const tCodes codes = initialize(board);
      EXPECT_OK(status);
      if (model.family == tFamily::k830xLoader) {
        EXPECT_EQ(codes, tCodes{});
      } else if (model.family == tFamily::k830x) {
        EXPECT_EQ(codes, (tCodes{22, 12, 24}));
        tBytes block = imageOf(model.name);
        // USB models get eight bytes in front of the image; the other boards get the file as it
        // is.
        block.insert(block.begin(), {1, 0, 0, 0, 23, 0, 0, 0});
        EXPECT_EQ(download, block);
      } else if (model.family == tFamily::k832x || simulated) {
        // No image is sent here, yet the last two controls still are.
        EXPECT_EQ(codes, (tCodes{22, 12, 3, 1}));
      } else {
        EXPECT_EQ(codes, (tCodes{22, 12, 24, 3, 1}));
        EXPECT_EQ(download, imageOf(model.name));
      }
    }
  }
}

TEST_F(DriverInitializers, AnImageThatIsMissingOrNoFileFailsToOpen) {
  expectRefusals([](const fs::path& path) { fs::remove(path); }, -223013, -50204);
  // Relies on the line before, which removed the files: a folder can now take the place of each
  // image.
  expectRefusals([](const fs::path& path) { fs::create_directory(path); }, -223013, -50204);

  // The loader's image name is empty, so its path names the folder itself.
  const tTestBoard loader("USB-830x Loader", "Dev2");
  newInstanceAs<nKVRTL100::iDriverInitializer>("nKVSIGR100::tDriverInitializer831x", status.clear())
      ->initializeDriver(loader.proxy(), status);
  EXPECT_STATUS(status, -50204);

  const tTestBoard board("PXI-8311");
  for (const auto send : {nKVSIGR100::downloadFPGAFile, nKVSIGR100::downloadConfluxFPGAFile}) {
    send(board.proxy(), nullptr, status.clear());
    EXPECT_STATUS(status, -223013);
  }
}

TEST_F(DriverInitializers, TheInstallFolderIsTakenAsItIsAndNeverGuessed) {
  const fs::path workingDirectory = fs::current_path();
  // From inside the folder, a bare image name would lead to a file. An initializer that fell back
  // on a relative path would therefore succeed and be noticed.
  fs::current_path(folder);
  const auto keepImage = [](const fs::path&) {};
  for (const tScopedSetting::tValue& value : {tScopedSetting::tValue(), tScopedSetting::tValue("")}) {
    const tScopedSetting missing("Path", value);
    expectRefusals(keepImage, -50204, -50204);
  }
  // The image name is appended to the setting as it stands, so without a separator it runs into
  // the folder's name and the path leads to no file.
  const tScopedSetting withoutSeparator("Path", folder.string());
  expectRefusals(keepImage, -223013, -50204);
  // The working directory belongs to the whole process and must be put back for later tests. The
  // checks above do not end the test when they fail, so this line is reached.
  fs::current_path(workingDirectory);
}

TEST_F(DriverInitializers, AnEmptyImageIsSentOnlyWithoutAHeader) {
  fs::resize_file(pathOf("PXI-8311"), 0);
  // A board that gets the plain file is still sent its download, with nothing in it, and the
  // sequence goes on.
  EXPECT_EQ(initialize(tTestBoard("PXI-8311")), (tCodes{22, 12, 24, 3, 1}));
  EXPECT_EQ(download, tBytes());

  fs::resize_file(pathOf("USB-8301"), 0);
  EXPECT_EQ(initialize(tTestBoard("USB-8301")), (tCodes{22, 12}));
  EXPECT_STATUS(status, -223013);
}

#ifndef _WIN32  // where a file of this size would really fill the disk
TEST_F(DriverInitializers, AnImageTooLargeForItsBlockIsRefused) {
  const auto grow = [&](const fs::path& path) {
    // Both blocks come to exactly 4294967296 bytes, one more than 32 bits can express: the PXI
    // image on its own, the USB image together with the eight bytes in front of it.
    fs::resize_file(path, (uint64_t{1} << 32) - (path == pathOf("USB-8302") ? 8 : 0));
  };
  expectRefusals(grow, -50209, -50209);
}
#endif

TEST_F(DriverInitializers, AnUnknownProductGetsNothing) {
  const tUnknownProduct device;
  tDriverBroker::initializeDriver(device.guid(), status);
  EXPECT_STATUS(status, -223091);
  // The product is looked up after these two requests, so an unknown one ends the sequence there.
  EXPECT_EQ(device.codes(), (tCodes{22, 12}));
}

TEST_F(DriverInitializers, AFailureEndsTheSequenceAndNeverSendsPartOfAnImage) {
  for (const char* model : {"PXI-8311", "USB-8301"}) {
    const tTestBoard board(model);
    const auto job = [&](tStatus2& result) {
      // Clears what the last pass loaded, so that an image found below was sent in this one.
      board->powerCycle();
      tDriverBroker::initializeDriver(board.guid(), result);
      const auto& image = board->part<nKVEMU100::tDriver>().fpgaImage;
      // Either the board holds the complete image or the run reported an error; a partial image
      // fails in both cases.
      EXPECT_TRUE(image ? *image == imageOf(model) : result.isFatal());
      const auto log = board.takeLog();
      const auto failed = std::ranges::find_if(log, [](const auto& request) { return request.status < 0; });
      // A request that failed must be the last in the log. A log without one is accepted too, as
      // an allocation may fail between requests.
      EXPECT_TRUE(failed == log.end() || (failed + 1 == log.end() && result.isFatal()));
    };
    sweepAllocationFailures(job);
    sweepRequestFailures(board, job);
  }
}

}  // namespace
