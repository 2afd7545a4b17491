#pragma once

#include <optional>
#include <span>

#include "kvacqfu/experts/expressions.h"
#include "kvacqfu/experts/tPhysicalChannelConfiguration.h"
#include "kvsigx/channel/tScalingChannelExpert.h"
#include "kvsigx/channel/voltageRanges.h"
#include "kvsigx/support/tAttributeTable.h"
#include "kvsigx/support/tDeviceContext.h"

namespace nKVSIGX100 {

using nKVEXL200::tPhysicalChannelConfiguration;

// What the experts of a physical input and of a physical output share. A device expert owns them.
class tDeviceChannelExpert : public tScalingChannelExpert, public virtual iAttributeProvider {
 public:
  tObject* unsupportedOperation2(tStatus2&) override { return nullptr; }
  // Null for an attribute that the model does not offer. An id that is not the channel's goes to the inner expert.
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;
  void exportAttributes(iObjectWriter& writer, tStatus2& status) override;

  // 0 for "ai0" or "ao0", and always below the model's channel count. Without a physical channel it is 0, with
  // kStatusChannelNotInMap.
  uint32_t getChannelIndex(tStatus2& status) const;

 protected:
  // The channels of one direction of a model.
  struct tChannelBank {
    std::span<const char16_t* const> names;
    const char* rangeInitializerClassName;
  };

  // The attributes that decide on a channel's range.
  struct tRangeAttributes {
    tAttribute<double>& minimum;
    tAttribute<double>& maximum;
    tAttribute<int32_t>& voltageUnits;  // of the minimum and the maximum
    tAttribute<double>& rangeLow;
    tAttribute<double>& rangeHigh;
    tAttribute<double>& gain;

    bool areApplied() const { return allApplied(minimum, maximum, voltageUnits, rangeLow, rangeHigh, gain); }
    void setActualValues(const tInterval& range, const tInterval& limits, tStatus2& status) const;
    tInterval getRange(tStatus2& status) const { return {rangeLow.getValue(status), rangeHigh.getValue(status)}; }
  };

  // Finds the physical channel in the bank, then gives the attributes their owner, defaults and ranges.
  void initializeChannel(const tDeviceContext& context, iChannelExpert* innerExpert, std::u16string_view channelName,
                         const tPhysicalChannelConfiguration& configuration, const tChannelBank& bank,
                         tStatus2& status);

  // Only for an initialised expert.
  const tDeviceCaps& caps() const { return *caps_; }
  // kStatusChannelNotInMap before that.
  bool requireInitialized(tStatus2& status) const { return require(caps_ != nullptr, kStatusChannelNotInMap, status); }

  // The volts that the user asks for, while the gain is left alone. Each end comes from the end of the range if that
  // was set, which must then lie within `rangeBounds`; else from the limit, which must lie within `limitBounds`.
  tInterval getRequestedRange(const tRangeAttributes& attributes, const tInterval& limitBounds,
                              const std::optional<tInterval>& rangeBounds, tStatus2& status);

  static void setScalingCoefficients(tAttribute<tVector<double>>& attribute, double offset, double gain,
                                     tStatus2& status);

  static void placeSample(nKVSMVEL200::tDataSpecification& sample, uint32_t streamReference, uint32_t byteOffset,
                          nKVSMVEL200::tRawDataKind kind, tStatus2& status);

 private:
  virtual const tAttributeTable& attributeTable() const = 0;
  virtual bool isOffered(tAttributeID id) const = 0;
  virtual void reportLimitsNotAscending(const tAttribute<double>& lower, const tAttribute<double>& upper,
                                        tStatus2& status) = 0;

  std::optional<uint32_t> channelIndex_;
  // Null until the range initializer has run, which may reach every attribute.
  const tDeviceCaps* caps_ = nullptr;
};

}  // namespace nKVSIGX100
