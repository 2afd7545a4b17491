#pragma once

// The vocabulary of every layer: status, allocation, containers and the object model.
// Beside it: kvoslu/tMap.h, kvobmu/tObjectStream.h and kvdiagu/tStatus2Description.h.

#include "kvdiagu/tStatus2.h"
#include "kvobmu/classRegistry.h"
#include "kvobmu/externalization.h"
#include "kvobmu/tGUID.h"
#include "kvobmu/tObject.h"
#include "kvoslu/memory.h"
#include "kvoslu/statusCodes.h"
#include "kvoslu/strings.h"
#include "kvoslu/tScopeExit.h"
#include "kvoslu/tVector.h"

// NOLINTBEGIN(misc-unused-using-decls)
using nKVDIAG100::tStatus2;
using nKVOBM100::castTo;
using nKVOBM100::cloneAs;
using nKVOBM100::newInstanceAs;
using nKVOBM100::tClass;
using nKVOBM100::tGUID;
using nKVOBM100::tInstance;
using nKVOBM100::tObject;
// NOLINTEND(misc-unused-using-decls)
