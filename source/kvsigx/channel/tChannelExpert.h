#pragma once

#include "kvacqfu/experts/iChannelExpert.h"
#include "kvsigx/support/expertTypes.h"

namespace nKVSIGX100 {

using nKVEXL200::iChannelExpert;

// A link in a channel's chain of experts. It owns neither the broker nor its neighbours.
class tChannelExpert : public iChannelExpert {
 public:
  void setOuterExpert(iChannelExpert* expert, tStatus2& status) override;
  tObject* getInterfaceOrInner(const tClass& requested, tStatus2& status) override;
  tObject* getInterfaceOrOuter(const tClass& requested, tStatus2& status) override;
  void initialize(std::u16string_view channelName, iPrimitiveSettingsBroker* broker, iChannelExpert* innerExpert,
                  tStatus2& status) override;

  // The channel's name in the task.
  std::u16string_view getChannelName() const { return channelName_; }

  // The link that faces the user; null when the broker cannot tell.
  iChannelExpert* findOutermostExpert() const;

  // Makes an error name the channel, unless it names one already.
  void addChannelNameToStatus(tStatus2& status) const;

 protected:
  iChannelExpert* getOuterExpert() const { return outerExpert_; }
  iChannelExpert* getInnerExpert() const { return innerExpert_; }

 private:
  tWString channelName_;
  iPrimitiveSettingsBroker* broker_ = nullptr;
  iChannelExpert* outerExpert_ = nullptr;
  iChannelExpert* innerExpert_ = nullptr;
};

}  // namespace nKVSIGX100
