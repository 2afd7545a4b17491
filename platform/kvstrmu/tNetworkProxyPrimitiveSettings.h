#pragma once

#include "kvdrvfu/tPrimitiveSettings.h"

namespace nKVSMVRL100 {

// Serves both ends of a stream that lives on another host: the proxy on this side stands for the stream, and the
// dispatcher of the same pair name passes its calls on to it.
struct tNetworkProxyPrimitiveSettings : nKVRTL100::tSettingsRecord<tNetworkProxyPrimitiveSettings> {
  KV_CLASS(nKVSMVRL100::tNetworkProxyPrimitiveSettings, tPrimitiveSettings);
  static constexpr const char* kInputProxyClassName = "nKVSMVRL100::tInputStreamNetworkProxySupervisor";
  static constexpr const char* kInputDispatcherClassName = "nKVSMVRL100::tInputStreamNetworkDispatcherSupervisor";
  static constexpr const char* kOutputProxyClassName = "nKVSMVRL100::tOutputStreamNetworkProxySupervisor";
  static constexpr const char* kOutputDispatcherClassName = "nKVSMVRL100::tOutputStreamNetworkDispatcherSupervisor";
  static constexpr uint32_t kConnectionKindStream = 4;

  tString pairName;
  tString hostName;
  uint32_t connectionKind = 0;
  // The dispatcher's stream.
  uint32_t servedPrimitiveID = nKVRTL100::kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.pairName, self.hostName, self.connectionKind, self.servedPrimitiveID);
  }
};

}  // namespace nKVSMVRL100
