#pragma once

#include "kvsigr/routing/iRoutingFactory.h"

namespace nKVRTU220 {
class iPrimitiveSettingsManager;
}

namespace nKVPATHR000 {

// Makes adapters of the routing platform's objects.
class tRTURoutingFactory final : public virtual iRoutingFactory {
 public:
  // Borrows the broker. One that is null or serves no nKVRTU220::iPrimitiveSettingsManager gives
  // kStatusInterfaceCastFailed, and a factory that refuses specifiers with kStatusNullPointer.
  tRTURoutingFactory(tObject* broker, tStatus2& status);

  tOwned<iRouteSpecifierImpl> createRouteSpecifier(tStatus2& status) override;
  tOwned<iTerminalOperationSpecifierImpl> createTerminalOperationSpecifier(tStatus2& status) override;
  tOwned<iTerminalUtilities> createTerminalUtilities(std::u16string_view hostName, tStatus2& status) override;
  tOwned<iTerminalUtilities> createTerminalUtilities(tStatus2& status) override;

 private:
  nKVRTU220::iPrimitiveSettingsManager* manager_;
};

}  // namespace nKVPATHR000
