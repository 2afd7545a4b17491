#pragma once

#include "kvsigx/support/expertTypes.h"
#include "kvstrmu/dataTransferExperts.h"

// The steps that input and output take alike when they configure the framework's data-transfer expert. All do nothing
// while the status holds an error.
namespace nKVSIGX100 {

using nKVSTRMDX100::iDMADataTransferExpert;  // NOLINT(misc-unused-using-decls)

// One sample of every channel, as it is transferred.
struct tScanFormat {
  uint32_t channelCount = 0;
  uint32_t plainSampleBytes = 0;
  bool packed = false;
  uint32_t packedSampleBytes = 0;

  uint32_t sampleBytes() const { return packed ? packedSampleBytes : plainSampleBytes; }
  uint32_t scanBytes() const { return channelCount * sampleBytes(); }
};

// kStatusTransferSizeNotMultiple unless the attribute's value is 0 or divides the buffer size.
void checkBufferSizeMultiple(tAttribute<uint64_t>& multiple, uint64_t bufferSize, tStatus2& status);

void sendBufferSizeMultiple(iDMADataTransferExpert& transfer, uint64_t multiple, tStatus2& status);
// `interval` is in seconds, and counts only for kWaitModeSleep.
void sendWaitMode(iDMADataTransferExpert& transfer, int32_t mode, double interval, tStatus2& status);
void sendUSBSettings(iDMADataTransferExpert& transfer, uint32_t word, const tScanFormat& format, tStatus2& status);
void sendDMAConfiguration(iDMADataTransferExpert& transfer, uint32_t dmaChannelIndex, const tScanFormat& format,
                          tStatus2& status);

}  // namespace nKVSIGX100
