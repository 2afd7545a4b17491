/*
 * Passes transfer settings on to the framework's data-transfer expert, changing codes, units and
 * widths on the way. The functions keep no state and do not call one another, so the caller picks
 * the ones that apply. The check of the buffer size sends nothing and only reports.
 */
#include "kvsigx/device/dataTransfer.h"

#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVSTRMDR100;
using namespace nKVSTRMDX100;

void checkBufferSizeMultiple(tAttribute<uint64_t>& multiple, uint64_t bufferSize, tStatus2& status) {
  const uint64_t step = multiple.getValue(status);
  // The test for 0 comes first because it guards the division. A buffer of 1024 passes with a step
  // of 256, while 1000 leaves 232 and is refused.
  if (step == 0 || bufferSize % step == 0) return;
  raise(status, kStatusTransferSizeNotMultiple,
        tAttributeReport()
            .addProperty(multiple.id, step, kTagRejectedValue, kTagRelatedProperty)
            .addU64Item(kTagSecondValue, bufferSize));
}

void sendBufferSizeMultiple(iDMADataTransferExpert& transfer, uint64_t multiple, tStatus2& status) {
  transfer.setBufferSizeMultiple(narrowToU32(multiple, status), status);
  transfer.setBufferSizeMultipleUsed(multiple != 0, status);
}

// A mode other than these three sends nothing. The interval is cut to whole milliseconds, so
// 0.0015 seconds are sent as 1.
void sendWaitMode(iDMADataTransferExpert& transfer, int32_t mode, double interval, tStatus2& status) {
  if (mode == kWaitModeUntimed1) {
    transfer.setWaitMode(kTransferWaitUntimed1, status);
  } else if (mode == kWaitModeUntimed2) {
    transfer.setWaitMode(kTransferWaitUntimed2, status);
  } else if (mode == kWaitModeSleep) {
    transfer.setWaitMode(kTransferWaitSleep, status);
    // The attribute's range keeps the milliseconds within a word.
    transfer.setWaitInterval(static_cast<int64_t>(interval * 1000.0), status);
  }
}

void sendUSBSettings(iDMADataTransferExpert& transfer, uint32_t word, const tScanFormat& format, tStatus2& status) {
  transfer.setUSBWord(word, status);
  transfer.setUSBWordCode(kUSBWordCode, status);
  transfer.setUSBSampleBytes(format.plainSampleBytes, status);
  transfer.setUSBSampleCode(kUSBSampleCode, status);
}

void sendDMAConfiguration(iDMADataTransferExpert& transfer, uint32_t dmaChannelIndex, const tScanFormat& format,
                          tStatus2& status) {
  tDMAConfigParamBlock block;
  block.setIndexedDMAAttribute(dmaChannelIndex, status);
  block.setU32(kDMAU32AttributeSampleBytes, format.plainSampleBytes, status);
  // The sample size above is the plain one, but the scan size follows the packing: four channels
  // with 4 plain and 3 packed bytes give 4 and 12.
  block.setU32(kDMAU32AttributeScanSize, format.scanBytes(), status);
  if (format.packed) block.set(kDMAAttributeSampleFormat, kDMASampleFormatPacked, status);
  transfer.setDMAConfiguration(block, status);
}

}  // namespace nKVSIGX100
