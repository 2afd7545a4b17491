#pragma once

#include "kvacqfu/experts/iItemAdder.h"
#include "kvdrvfu/tControlOperation.h"

namespace nKVEXL200 {

using iControlOperationAdder = iItemAdder<nKVRTL100::tControlOperation>;

// The steps that the framework runs, in the order added, at each change of the task's state.
class iControlProviderExpert : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iControlProviderExpert, tObject);
  virtual void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addStartOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addStopOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
};

}  // namespace nKVEXL200
