#pragma once

#include <cstdint>

#include "kvoslu/statusCodes.h"
#include "kvoslu/tStatus.h"

namespace nKVDIAG100 {
class tStatus2;
}

// The operations of one kind of status; each takes the status object first.
struct tStatusAdapterOps {
  int32_t (*getCode)(const void* status);
  const char* (*getComponent)(const void* status);
  const char* (*getFile)(const void* status);
  uint32_t (*getLine)(const void* status);
  int32_t (*toString)(const void* status, char* buffer, uint32_t size);
  bool (*isFatal)(const void* status);
  bool (*isNotFatal)(const void* status);
  bool (*isWarning)(const void* status);
  bool (*isNotWarning)(const void* status);
  bool (*isSuccess)(const void* status);
  bool (*set)(void* status, int32_t code, const char* component, const char* file, uint32_t line);
  void (*clear)(void* status);
};

extern const tStatusAdapterOps statusAdapterOpsForStatus;
extern const tStatusAdapterOps statusAdapterOpsForStatus2;
extern const tStatusAdapterOps statusAdapterOpsForCode;
extern const tStatusAdapterOps statusAdapterOpsForNone;

// Lets one routine report into any kind of status. It refers to the caller's status and is passed by value.
struct tStatusAdapter {
  // No status: it drops what is raised and answers false to every question, isNotFatal and isSuccess included.
  tStatusAdapter() : ops(&statusAdapterOpsForNone), object(nullptr) {}
  tStatusAdapter(tStatus& status) : ops(&statusAdapterOpsForStatus), object(&status) {}
  tStatusAdapter(nKVDIAG100::tStatus2& status) : ops(&statusAdapterOpsForStatus2), object(&status) {}
  tStatusAdapter(int32_t& status) : ops(&statusAdapterOpsForCode), object(&status) {}

  int32_t getCode() const { return ops->getCode(object); }
  const char* getComponent() const { return ops->getComponent(object); }
  const char* getFile() const { return ops->getFile(object); }
  uint32_t getLine() const { return ops->getLine(object); }
  tRaiseSite getSite() const { return {getComponent(), getFile(), getLine()}; }
  int32_t toString(char* buffer, uint32_t size) const { return ops->toString(object, buffer, size); }
  bool isFatal() const { return ops->isFatal(object); }
  bool isNotFatal() const { return ops->isNotFatal(object); }
  bool isWarning() const { return ops->isWarning(object); }
  bool isNotWarning() const { return ops->isNotWarning(object); }
  bool isSuccess() const { return ops->isSuccess(object); }

  // Stores a code under the raise rule and answers whether it did.
  bool set(int32_t code, const char* component, const char* file, uint32_t line) const {
    return ops->set(object, code, component, file, line);
  }
  void clear() const { ops->clear(object); }

  const tStatusAdapterOps* ops;
  void* object;
};

// Serves a tStatus record too.
inline void raise(tStatusAdapter status, int32_t code, const tRaiseSite& site = {}) {
  status.set(code, site.component, site.file, site.line);
}

// Merges under the raise rule and answers whether the target took the code. Only a tStatus2 keeps the report items.
bool mergeStatusIntoAdapter(tStatusAdapter target, const nKVDIAG100::tStatus2& source);
