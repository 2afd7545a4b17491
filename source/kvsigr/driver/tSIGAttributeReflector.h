#pragma once

#include "kvacqfu/device/iDeviceAttributes.h"
#include "kvdrvfu/tDriverProxy.h"
#include "kvsigcaps/tDeviceCaps.h"

namespace nKVSIGR100 {

// Answers the framework's questions about one device from its capability record. It does not change once it has its
// device, so any thread may ask; until then getAttribute raises kStatusMissingCollaborator.
class tSIGAttributeReflector final : public nKVDVL100::iReadableDeviceAttributes {
  KV_CLASS(nKVSIGR100::tSIGAttributeReflector, iReadableDeviceAttributes);
  void initialize(const tDeviceCaps* caps, const tGUID& device, bool simulated, tStatus2& status);
  void setDriverProxy(tOwned<nKVRTL120::tDriverProxy> proxy) { driverProxy_ = std::move(proxy); }

  void getAttribute(const uint32_t& id, const tCaseInsensitiveBasicString& selector, nKVVALL100::iValue& receiver,
                    tStatus2& status) override;

 private:
  // Each group tells whether it has answered.
  bool answerForDevice(uint32_t id, nKVVALL100::iValue& receiver, tStatus2& status) const;
  bool answerForOutput(uint32_t id, nKVVALL100::iValue& receiver, tStatus2& status) const;
  bool answerForInput(uint32_t id, nKVVALL100::iValue& receiver, tStatus2& status) const;
  bool answerForChannel(uint32_t id, const tCaseInsensitiveBasicString& selector, nKVVALL100::iValue& receiver,
                        tStatus2& status) const;

  double readMaximumOutputRate(const tAOTimingCaps& timing, tStatus2& status) const;

  const tDeviceCaps* caps_ = nullptr;
  tGUID device_;
  tOwned<nKVRTL120::tDriverProxy> driverProxy_;
  bool simulated_ = false;
};

}  // namespace nKVSIGR100
