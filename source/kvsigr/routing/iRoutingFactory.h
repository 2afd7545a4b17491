#pragma once

#include "kvcore.h"
#include "kvsigr/routing/iRouteSpecifierImpl.h"
#include "kvsigr/routing/iTerminalOperationSpecifierImpl.h"
#include "kvsigr/routing/iTerminalUtilities.h"

namespace nKVPATHR000 {

// Makes the routing objects of one task, for use on the thread that configures it. A product is null exactly when the
// status holds an error afterwards.
class iRoutingFactory {
 public:
  virtual ~iRoutingFactory() = default;

  virtual tOwned<iRouteSpecifierImpl> createRouteSpecifier(tStatus2& status) = 0;
  virtual tOwned<iTerminalOperationSpecifierImpl> createTerminalOperationSpecifier(tStatus2& status) = 0;
  virtual tOwned<iTerminalUtilities> createTerminalUtilities(std::u16string_view hostName, tStatus2& status) = 0;

  // For the host that the task runs on.
  virtual tOwned<iTerminalUtilities> createTerminalUtilities(tStatus2& status) = 0;
};

// Starts a route afresh. An error on entry leaves the owner alone; a failure of the factory leaves it null.
inline void replaceRouteSpecifier(tOwned<iRouteSpecifierImpl>& owner, iRoutingFactory& factory, tStatus2& status) {
  if (status.isNotFatal()) owner = factory.createRouteSpecifier(status);
}

}  // namespace nKVPATHR000
