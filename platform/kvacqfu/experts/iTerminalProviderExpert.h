#pragma once

#include "kvacqfu/experts/iItemAdder.h"

namespace nKVSMVEL200 {

// Where a device's samples meet the framework's data path.
struct tStreamTerminal {
  uint32_t streamReference = 0;  // what the channels' data specifications name
  uint32_t primitiveID = 0;      // of the runtime's primitive that carries the samples
  uint32_t scanSize = 0;         // bytes of one sample of every channel
};

using iStreamTerminalAdder = nKVEXL200::iItemAdder<tStreamTerminal>;

class iTerminalProviderExpert : public virtual tObject {
  KV_INTERFACE(nKVSMVEL200::iTerminalProviderExpert, tObject);
  virtual void provideTerminals(iStreamTerminalAdder& inputs, iStreamTerminalAdder& outputs, tStatus2& status) = 0;
};

}  // namespace nKVSMVEL200
