#pragma once

#include "kvdcfgu/tPhysicalChannelInfo.h"

namespace nKVSIGX100 {

// Tells the hardware configuration which channels a device has, and which device expert serves each. It keeps no state.
class tSIGPhysicalChannelSupplier : public nKVDCFG100::iPhysicalChannelSupplier {
  KV_CLASS(nKVSIGX100::tSIGPhysicalChannelSupplier, iPhysicalChannelSupplier);

  // Appends the inputs, then the outputs; the firmware loader has neither. After an error the list holds the complete
  // entries that were appended until then.
  void getPhysicalChannels(const tGUID& device, tVector<nKVDCFG100::tPhysicalChannelInfo>& channels,
                           nKVDCFG100::tDHWConfiguration& configuration, tStatus2& status) override;
};

}  // namespace nKVSIGX100
