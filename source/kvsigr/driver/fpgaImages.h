#pragma once

#include "kvdrvfu/tDriverProxy.h"

// Each of these reads "<install folder>fpgaFiles/<imageName>" and sends it unchanged with kDriverControlDownloadFPGA.
// Nothing is sent unless the whole file was read. A null name gives kStatusFPGAFileOpenFailed, a file too large for a
// block kStatusFileTellFailed.
namespace nKVSIGR100 {

// For the 831x and 834x families: the bytes alone. A missing file gives kStatusFPGAFileOpenFailed.
void downloadFPGAFile(const nKVRTL120::tDriverProxy& proxy, const char* imageName, tStatus2& status);

// For the 830x family: the bytes after a header. A missing file gives kStatusOpenFailed, an empty one
// kStatusFPGAFileOpenFailed.
void downloadConfluxFPGAFile(const nKVRTL120::tDriverProxy& proxy, const char* imageName, tStatus2& status);

}  // namespace nKVSIGR100
