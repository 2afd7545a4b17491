#include "emulator/supervisors/networkPair.h"

#include <map>
#include <mutex>

namespace nKVEMU100 {
namespace {

using namespace nKVRTL100;
using namespace nKVSMVRL100;

struct tOffer {
  std::string pairName;
  iPrimitiveSupervisor* stream;
};

std::mutex offersMutex;
std::map<const tNetworkDispatcher*, tOffer> offers;

template <class Interface>
Interface* findOfferedStream(std::string_view pairName) {
  const std::lock_guard lock(offersMutex);
  for (const auto& [dispatcher, offer] : offers) {
    if (offer.pairName == pairName) return castTo<Interface>(offer.stream);
  }
  return nullptr;
}

}  // namespace

void tNetworkEnd::initialize(const iPrimitiveSettings* settings, const tPrimitiveContext* context, tStatus2& status) {
  if (!require(context != nullptr, kStatusNullPointer, status)) return;
  setSettings(settings, status);
  require(settings_.hostName == context->hostName, kStatusDeviceNotFound, status);
}

void tNetworkEnd::setSettings(const iPrimitiveSettings* settings, tStatus2& status) {
  if (const auto* record = castTo<tNetworkProxyPrimitiveSettings>(settings, status)) settings_ = *record;
  checkAllocation(settings_, status);
}

void tNetworkEnd::control(uint32_t, const iControlParameterBlock*, iControlParameterBlock*, tStatus2& status) {
  raise(status, kStatusBoardRefusedRequest);
}

void tNetworkDispatcher::connect(iPrimitiveSupervisorFinder& runtime, tStatus2& status) {
  iPrimitiveSupervisor* stream = runtime.getPrimitiveSupervisor(settings_.servedPrimitiveID, status);
  if (!require(stream != nullptr, kStatusUnknownPrimitive, status)) return;
  const std::lock_guard lock(offersMutex);
  offers[this] = {std::string(settings_.pairName.view()), stream};
}

void tNetworkDispatcher::disconnect(tStatus2&) {
  const std::lock_guard lock(offersMutex);
  offers.erase(this);
}

iBufferInputStreamReader* tNetworkProxy::getReader(tStatus2& status) {
  auto* stream = findOfferedStream<iBufferInputStreamPrimitiveSupervisor>(settings_.pairName);
  return stream ? stream->getReader(status) : nullptr;
}

iBufferOutputStreamWriter* tNetworkProxy::getWriter(tStatus2& status) {
  auto* stream = findOfferedStream<iBufferOutputStreamPrimitiveSupervisor>(settings_.pairName);
  return stream ? stream->getWriter(status) : nullptr;
}

}  // namespace nKVEMU100
