#pragma once

// The names of the framework and of the runtime side that every expert uses.

#include "kvacqfu/experts/iControlProviderExpert.h"
#include "kvacqfu/iAttributeProvider.h"
#include "kvacqfu/iPrimitiveSettingsBroker.h"
#include "kvacqfu/tAttribute.h"
#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigcaps/tTolerantDouble.h"

namespace nKVSIGX100 {

// NOLINTBEGIN(misc-unused-using-decls)
using nKVEXL200::getAttributeAs;
using nKVEXL200::iAttributeProvider;
using nKVEXL200::iControlOperationAdder;
using nKVEXL200::tAttribute;
using nKVEXL200::tAttributeBase;
using nKVEXL200::tAttributeEnum;
using nKVEXL200::tAttributeObservable;
using nKVEXL200::tStringAttribute;
using nKVEXL200::tStringList;
using nKVEXL200::tStringListAttribute;
using nKVOBM100::iObjectWriter;
using nKVRTL100::kNoPrimitiveID;
using nKVRTL100::kPrimitiveControlCommit;
using nKVRTL100::kPrimitiveControlPrepareStart;
using nKVRTL100::kPrimitiveControlStart;
using nKVRTL100::kPrimitiveControlStop;
using nKVRTL100::kPrimitiveControlUncommit;
using nKVSIGR100::tDeviceCaps;
using nKVSIGR100::tInterval;
using nKVSIGR100::tPrimitiveName;
using nKVSIGR100::tTolerantDouble;
// NOLINTEND(misc-unused-using-decls)

}  // namespace nKVSIGX100
