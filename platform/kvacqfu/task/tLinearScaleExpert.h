#pragma once

#include <array>
#include <optional>

#include "kvacqfu/experts/iChannelExpert.h"
#include "kvacqfu/tAttribute.h"

namespace nKVEXL200 {

// The outermost expert of a channel with a user's scale: user's units = slope * volts + offset.
// It answers the channel's minimum and maximum in the user's units, passing a user's value inward when it is written,
// and the scale's name as kAttributeOuterScaleText. Every other attribute is the inner expert's.
class tLinearScaleExpert final : public iChannelExpert,
                                 public iChannelExpertScaler,
                                 private iAttributeCommittalStrategy,
                                 private iAttributeRetrievalStrategy {
  KV_CLASS(nKVEXL200::tLinearScaleExpert, iChannelExpertScaler);
  tLinearScaleExpert(double slope, double offset, std::u16string_view scaleName = {})
      : slope_(slope), offset_(offset), name_(scaleName) {}

  // Wraps an initialised expert, and becomes its outer one.
  void initialize(std::u16string_view channelName, iPrimitiveSettingsBroker* broker, iChannelExpert* innerExpert,
                  tStatus2& status) override;
  // Nothing may wrap this expert: kStatusNotImplemented.
  void setOuterExpert(iChannelExpert* expert, tStatus2& status) override;
  tObject* unsupportedOperation2(tStatus2&) override { return nullptr; }
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;
  tObject* getInterfaceOrInner(const tClass& requested, tStatus2& status) override;
  tObject* getInterfaceOrOuter(const tClass& requested, tStatus2& status) override;
  void exportAttributes(nKVOBM100::iObjectWriter& writer, tStatus2& status) override;
  tObject* getInterface(const tClass& requested, tStatus2& status) override;

  double scale(double value, tScaleSelector selector, tScaleDirection direction, bool coerce, bool* inverted,
               tStatus2& status) override;

 private:
  // One of the user's limits, and the inner expert's limit that it maps to: the opposite one when the slope is
  // negative.
  struct tLimit {
    tLimit(tAttributeID id, tAttribute<double>& inner) : outer(id), inner(inner) {}

    tAttribute<double> outer;
    tAttribute<double>& inner;
  };

  bool commit(tAttributeBase& attribute, tStatus2& status) override;
  void retrieve(tAttributeBase& attribute, tStatus2& status) override;
  tLimit& limitOf(const tAttributeBase& outer) { return &outer == &limits_[0]->outer ? *limits_[0] : *limits_[1]; }

  double outward(double volts) const { return slope_ * volts + offset_; }
  double inward(double value) const { return (value - offset_) / slope_; }

  double slope_;
  double offset_;
  tCaseInsensitiveBasicString name_;
  tStringAttribute scaleText_{kAttributeOuterScaleText};
  std::array<std::optional<tLimit>, 2> limits_;
  iChannelExpert* innerExpert_ = nullptr;
};

}  // namespace nKVEXL200
