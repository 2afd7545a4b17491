#pragma once

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/iPrimitiveSettingsBroker.h"

namespace nKVEXL200 {

class tAttributeBase;

// One link of a channel's chain of experts: the device's own is the innermost, the framework's wrap it.
// No link owns its neighbours. What is not served is null, never an error.
class iChannelExpert {
 public:
  virtual ~iChannelExpert() = default;
  virtual void setOuterExpert(iChannelExpert* expert, tStatus2& status) = 0;
  virtual tObject* unsupportedOperation2(tStatus2& status) = 0;
  virtual tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) = 0;
  virtual tObject* getInterfaceOrInner(const tClass& requested, tStatus2& status) = 0;
  virtual tObject* getInterfaceOrOuter(const tClass& requested, tStatus2& status) = 0;
  virtual void exportAttributes(nKVOBM100::iObjectWriter& writer, tStatus2& status) = 0;
  virtual void initialize(std::u16string_view channelName, iPrimitiveSettingsBroker* broker,
                          iChannelExpert* innerExpert, tStatus2& status) = 0;
  virtual tObject* getInterface(const tClass& requested, tStatus2& status) = 0;
};

// What a value that is being scaled stands for.
enum class tScaleSelector : uint32_t { kLowerEnd = 0, kLevel = 1, kUpperEnd = 2 };

// Outward is towards the user's units, inward towards raw data.
enum class tScaleDirection : uint32_t {
  kOutwardFromHere = 0,  // from this step's input to the user's units
  kInwardFromHere = 1,   // from this step's output to raw data
  kOutwardToHere = 2,    // from raw data to this step's output
  kInwardToHere = 3,     // from the user's units to this step's input
};

class iChannelExpertScaler : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iChannelExpertScaler, tObject);
  // With `coerce` a step clamps a value outside its range instead of refusing it. A step that reverses the order of
  // values says so in `inverted`, which may be null.
  virtual double scale(double value, tScaleSelector selector, tScaleDirection direction, bool coerce, bool* inverted,
                       tStatus2& status) = 0;
};

// Served by the settings broker.
class iChannelTaskFacade : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iChannelTaskFacade, tObject);
  // The outermost expert of a channel; null, without an error, when the task has no channel of that name.
  virtual iChannelExpert* getChannelExpert(std::u16string_view channelName, tStatus2& status) = 0;
};

}  // namespace nKVEXL200
