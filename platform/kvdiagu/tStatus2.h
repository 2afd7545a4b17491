#pragma once

#include <cstddef>
#include <cstdint>

#include "kvoslu/statusCodes.h"
#include "kvoslu/tMarkedContainer.h"

namespace nKVDIAG100 {

class tStatus2Description;

// The status that nearly every operation takes last. The first error stays; see statusTakes.
// Copies share the site and the description. When there is no memory for those, the code is kept all the same.
class tStatus2 {
 public:
  tStatus2() = default;
  tStatus2(const tStatus2& other) { _assign(other); }
  tStatus2& operator=(const tStatus2& other) {
    if (this != &other) _assign(other);
    return *this;
  }
  ~tStatus2() { clear(); }

  int32_t getCode() const { return code_; }
  bool isFatal() const { return code_ < 0; }
  bool isNotFatal() const { return code_ >= 0; }
  bool isWarning() const { return code_ > 0; }
  bool isSuccess() const { return code_ == 0; }

  // The code as the bare status of the object model's operations. A code stored through it has no site.
  int32_t& code() { return code_; }

  // Empty texts, line 0 and null when the code has no site or no description.
  const char* getComponent() const;
  const char* getFile() const;
  uint32_t getLine() const;
  const tStatus2Description* getDescription() const;

  // For adding items to the code that the status holds. Null without a code or without memory.
  tStatus2Description* editDescription();

  // Code, site and report items, cut to fit the buffer.
  void toString(char* buffer, size_t size) const;

  // Takes over `local` under the raise rule, and answers whether it did.
  bool merge(const tStatus2& local) {
    const bool taken = statusTakes(code_, local.code_);
    if (taken) _assign(local);
    return taken;
  }

  tStatus2& clear() {
    if (implementation_) release();
    code_ = 0;
    return *this;
  }

  // Stores a code whatever the status holds, with a copy of the description. Use raise.
  void _allocateImplementationObject(int32_t code, const tRaiseSite& site, const tStatus2Description* description);

 private:
  struct tImplementation;

  void _assign(const tStatus2& other);
  void release();
  tImplementation* current() const;

  tImplementation* implementation_ = nullptr;
  int32_t code_ = 0;
};

inline int32_t& bareCode(tStatus2& status) { return status.code(); }

}  // namespace nKVDIAG100

inline void raise(nKVDIAG100::tStatus2& status, int32_t code, const tRaiseSite& site = {}) {
  if (statusTakes(status.getCode(), code)) status._allocateImplementationObject(code, site, nullptr);
}

inline void raise(nKVDIAG100::tStatus2& status, int32_t code, const nKVDIAG100::tStatus2Description& description,
                  const tRaiseSite& site = {}) {
  if (statusTakes(status.getCode(), code)) status._allocateImplementationObject(code, site, &description);
}

// Raises `code` unless `condition` holds, and answers whether the status is free of errors:
//   if (!require(proxy != nullptr, kStatusMissingCollaborator, status)) return;
inline bool require(bool condition, int32_t code, nKVDIAG100::tStatus2& status, const tRaiseSite& site = {}) {
  if (!condition) raise(status, code, site);
  return condition && status.isNotFatal();
}

// Turns the mark of a string, vector, map or record into kStatusOutOfMemory; answers like require.
template <class Marked>
bool checkAllocation(const Marked& value, nKVDIAG100::tStatus2& status, const tRaiseSite& site = {}) {
  return require(!value.allocationFailed(), kStatusOutOfMemory, status, site);
}

// Runs a clean-up step, `step(tStatus2&)`, even when the status holds an error, and merges its result.
template <class Step>
void onFreshStatus(nKVDIAG100::tStatus2& status, Step&& step) {
  nKVDIAG100::tStatus2 local;
  step(local);
  status.merge(local);
}
