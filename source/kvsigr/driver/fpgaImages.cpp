/*
 * Loads an FPGA image from the install folder and hands it to the driver in a single control call.
 * Both downloads build a path, read the file through tFileReader and wrap the bytes in a parameter
 * block. They differ in the path's character type, the error codes and the header that the Conflux
 * variant puts before the image.
 */
#include "kvsigr/driver/fpgaImages.h"

#include "kvsigr/driver/tFileReader.h"
#include "kvsigr/support/driverControls.h"
#include "kvsigr/support/registry.h"
#include "kvsigr/support/textConversion.h"

namespace nKVSIGR100 {
namespace {

using nKVRTL100::tFixedSizeControlParameterBlock;

constexpr int32_t kConfluxImageMarker = 1;
using tConfluxImageHeader = nKVRTL100::tFieldBlock<int32_t, uint32_t>;  // the marker and the image's size

tString narrowImagePath(const char* imageName, tStatus2& status) {
  tString path;
  readInstallFolder(path, status);
  // No separator is added, so the install folder has to end with one.
  path += "fpgaFiles/";
  path += imageName;
  checkAllocation(path, status);
  return path;
}

tWString wideImagePath(const char* imageName, tStatus2& status) {
  tWString path;
  readInstallFolder(path, status);
  tWString name;
  toWideString(imageName, name, status);
  path += u"fpgaFiles/";
  path += name;
  checkAllocation(path, status);
  return path;
}

}  // namespace

void downloadFPGAFile(const nKVRTL120::tDriverProxy& proxy, const char* imageName, tStatus2& status) {
  if (!require(imageName != nullptr, kStatusFPGAFileOpenFailed, status)) return;
  const tFileReader reader{.openFailed = kStatusFPGAFileOpenFailed, .seekFailed = kStatusFPGAFileSeekFailed};
  // The path is a temporary that lives until read returns, so its c_str() stays valid for the
  // whole call.
  tVector<uint8_t> image = reader.read(wideImagePath(imageName, status).c_str(), status);
  const tFixedSizeControlParameterBlock block(image, status);
  proxy.control(kDriverControlDownloadFPGA, &block, nullptr, status);
}

void downloadConfluxFPGAFile(const nKVRTL120::tDriverProxy& proxy, const char* imageName, tStatus2& status) {
  if (!require(imageName != nullptr, kStatusFPGAFileOpenFailed, status)) return;
  // The reader subtracts this size from its limit, so that header and image together still fit the
  // block.
  const tFileReader reader{.headerSize = tConfluxImageHeader().getSize()};
  const tVector<uint8_t> image = reader.read(narrowImagePath(imageName, status).c_str(), status);
  // An empty file is read without an error and would otherwise go out as a bare header with size
  // 0.
  if (!require(!image.empty(), kStatusFPGAFileOpenFailed, status)) return;
  const tConfluxImageHeader header(kConfluxImageMarker, static_cast<uint32_t>(image.size()));
  const tFixedSizeControlParameterBlock block(header, image, status);
  proxy.control(kDriverControlDownloadFPGA, &block, nullptr, status);
}

}  // namespace nKVSIGR100
