#pragma once

#include "kvsigx/channel/tChannelExpert.h"
#include "kvsigx/channel/tChannelExpertScaler.h"

namespace nKVSIGX100 {

// A channel expert that is also a scaling step, and so can word a range error in the user's units.
class tScalingChannelExpert : public tChannelExpert, public tChannelExpertScaler {
  KV_INTERFACE(nKVSIGX100::tScalingChannelExpert, tChannelExpertScaler);

  void initialize(std::u16string_view channelName, iPrimitiveSettingsBroker* broker, iChannelExpert* innerExpert,
                  tStatus2& status) override;
  tObject* getInterface(const tClass& requested, tStatus2& status) override;
  void bindOuterScaler(tStatus2& status) override;

  // Refuses a desired value outside `deviceRange`, which is in this expert's units. Under a decreasing scale the user
  // knows the attribute as `partnerID`.
  void verifyRangeAttribute(const tAttribute<double>& attribute, const tInterval& deviceRange, tAttributeID partnerID,
                            tStatus2& status);

  // For a value that the device refused although the user's `value` lies within `scaledRange`: raises one of the three
  // kStatusScaledRangeInvalid codes, which blame the scale. Raises nothing for a value outside that range, or without
  // an outermost expert that names its scale; the caller then raises kStatusValueOutOfRange.
  static void reportScaledRangeError(tAttribute<double>& userAttribute, double value, const tInterval& scaledRange,
                                     iChannelExpert* outermostExpert, const tInterval& deviceRange, bool inverted,
                                     tStatus2& status);

 protected:
  // For reports: a value of this expert in the user's units, clamped by the outer steps. Their errors are dropped.
  double toUserUnits(double value, tScaleSelector selector, bool* inverted = nullptr);
  bool hasOuterScaler();

 private:
  void reportOutOfRange(tAttributeID userID, double deviceValue, const tInterval& scaledRange,
                        const tInterval& deviceRange, bool inverted, tStatus2& status);
};

}  // namespace nKVSIGX100
