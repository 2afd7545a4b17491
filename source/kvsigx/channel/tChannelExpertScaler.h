#pragma once

#include "kvacqfu/experts/iChannelExpert.h"

namespace nKVSIGX100 {

using nKVEXL200::iChannelExpertScaler;
using nKVEXL200::tScaleDirection;
using nKVEXL200::tScaleSelector;

// One step in the chain that carries a value between raw data and the user's units. It does not own its neighbours.
class tChannelExpertScaler : public virtual iChannelExpertScaler {
  KV_INTERFACE(nKVSIGX100::tChannelExpertScaler, iChannelExpertScaler);

  // An unknown direction leaves the value as it is.
  double scale(double value, tScaleSelector selector, tScaleDirection direction, bool coerce, bool* inverted,
               tStatus2& status) override;

  virtual void bindInnerScaler(nKVEXL200::iChannelExpert* innerExpert, tStatus2& status);
  // This step alone: towards the user's units, and towards raw data. Both give the value back on an earlier error.
  virtual double scaleOutward(double value, tScaleSelector selector, bool coerce, bool* inverted, tStatus2& status) = 0;
  virtual double scaleInward(double value, tScaleSelector selector, bool coerce, bool* inverted, tStatus2& status) = 0;
  virtual void bindOuterScaler(tStatus2& status) = 0;

 protected:
  // Null when there is none. The first call binds it for good: an outer expert that comes later is not seen.
  iChannelExpertScaler* getOuterScaler(tStatus2& status);
  void setOuterScaler(iChannelExpertScaler* scaler) { outerScaler_ = scaler; }

 private:
  iChannelExpertScaler* innerScaler_ = nullptr;
  bool outerBound_ = false;
  iChannelExpertScaler* outerScaler_ = nullptr;
};

}  // namespace nKVSIGX100
