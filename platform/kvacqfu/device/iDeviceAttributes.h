#pragma once

#include "kvacqfu/device/deviceAttributeIDs.h"
#include "kvacqfu/values/tValue.h"

namespace nKVDVL100 {

class iDeviceAttributes : public virtual tObject {
  KV_INTERFACE(nKVDVL100::iDeviceAttributes, tObject);
  // Hands one value to the receiver, or nothing and kStatusAttributeNotSupported. The selector names a physical channel
  // ("ai0") or is empty.
  virtual void getAttribute(const uint32_t& id, const tCaseInsensitiveBasicString& selector,
                            nKVVALL100::iValue& receiver, tStatus2& status) = 0;
};

class iReadableDeviceAttributes : public virtual iDeviceAttributes {
  KV_INTERFACE(nKVDVL100::iReadableDeviceAttributes, iDeviceAttributes);
};

// The answer as a T; zero or empty on any error.
template <class T>
T getDeviceAttribute(iDeviceAttributes& device, uint32_t id, const tCaseInsensitiveBasicString& selector,
                     tStatus2& status) {
  nKVVALL100::tValue<T> answer;
  device.getAttribute(id, selector, answer, status);
  return std::move(answer).get();
}

}  // namespace nKVDVL100
