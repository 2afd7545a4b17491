#pragma once

#include "kvdrvfu/iPrimitiveSupervisor.h"
#include "kvstrmu/streamSupervisors.h"
#include "kvstrmu/tNetworkProxyPrimitiveSettings.h"

// The two ends of a stream on another host. Every host is this process, so they meet by their pair name, and no request
// of theirs reaches a board.
namespace nKVEMU100 {

class tNetworkEnd : public nKVRTL100::iPrimitiveSupervisor {
  KV_INTERFACE(nKVEMU100::tNetworkEnd, iPrimitiveSupervisor);
  // A record that names another host than its runtime's gives kStatusDeviceNotFound.
  void initialize(const nKVRTL100::iPrimitiveSettings* settings, const nKVRTL100::tPrimitiveContext* context,
                  tStatus2& status) override;
  void setSettings(const nKVRTL100::iPrimitiveSettings* settings, tStatus2& status) override;
  void connect(nKVRTL100::iPrimitiveSupervisorFinder&, tStatus2&) override {}
  void reserve(tStatus2&) override {}
  void commit(tStatus2&) override {}
  void uncommit(tStatus2&) override {}
  void unreserve(tStatus2&) override {}
  void disconnect(tStatus2&) override {}
  // Refuses every code.
  void control(uint32_t code, const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock* output,
               tStatus2& status) override;
  void abort(tStatus2&) override {}

 protected:
  nKVSMVRL100::tNetworkProxyPrimitiveSettings settings_;
};

// Offers its stream under the pair name while it is connected.
class tNetworkDispatcher : public tNetworkEnd {
  KV_CLASS(nKVEMU100::tNetworkDispatcher, tNetworkEnd);
  void connect(nKVRTL100::iPrimitiveSupervisorFinder& runtime, tStatus2& status) override;
  void disconnect(tStatus2& status) override;
};

// Without a dispatcher of its pair name it has neither reader nor writer.
class tNetworkProxy : public tNetworkEnd,
                      public nKVSMVRL100::iBufferInputStreamPrimitiveSupervisor,
                      public nKVSMVRL100::iBufferOutputStreamPrimitiveSupervisor {
  KV_CLASS(nKVEMU100::tNetworkProxy, tNetworkEnd, iBufferInputStreamPrimitiveSupervisor,
           iBufferOutputStreamPrimitiveSupervisor);
  nKVSMVRL100::iBufferInputStreamReader* getReader(tStatus2& status) override;
  nKVSMVRL100::iBufferOutputStreamWriter* getWriter(tStatus2& status) override;
};

}  // namespace nKVEMU100
