#include "kvdiagu/tStatus2.h"

#include <atomic>
#include <cstdio>

#include "kvdiagu/tStatus2Description.h"

namespace nKVDIAG100 {

// Holds copies of the site's texts, because a status may outlive the module that raised it.
struct tStatus2::tImplementation {
  std::atomic<uint32_t> references = 1;
  int32_t code = 0;
  char component[16] = "";
  char file[200] = "";
  uint32_t line = 0;
  tOwned<tStatus2Description> description;
};

tStatus2::tImplementation* tStatus2::current() const {
  return implementation_ && implementation_->code == code_ ? implementation_ : nullptr;
}

const char* tStatus2::getComponent() const { return current() ? current()->component : ""; }

const char* tStatus2::getFile() const { return current() ? current()->file : ""; }

uint32_t tStatus2::getLine() const { return current() ? current()->line : 0; }

const tStatus2Description* tStatus2::getDescription() const {
  return current() ? current()->description.get() : nullptr;
}

tStatus2Description* tStatus2::editDescription() {
  if (isSuccess()) return nullptr;
  if (!current()) _allocateImplementationObject(code_, {"", "", 0}, nullptr);
  if (!current()) return nullptr;
  int32_t dropped = 0;
  if (!current()->description) current()->description = create<tStatus2Description>(dropped);
  return current()->description.get();
}

void tStatus2::toString(char* buffer, size_t size) const {
  const std::string items = getDescription() ? getDescription()->toString() : "";
  std::snprintf(buffer, size, "%d %s (%s, %s:%u) %s", code_, statusCodeName(code_), getComponent(), getFile(),
                getLine(), items.c_str());
}

void tStatus2::_allocateImplementationObject(int32_t code, const tRaiseSite& site,
                                             const tStatus2Description* description) {
  // The old object goes last: the site or the description may be its own.
  int32_t dropped = 0;
  auto fresh = create<tImplementation>(dropped);
  if (fresh) {
    fresh->code = code;
    std::snprintf(fresh->component, sizeof fresh->component, "%s", site.component);
    std::snprintf(fresh->file, sizeof fresh->file, "%s", site.file);
    fresh->line = site.line;
    if (description) fresh->description = nKVOBM100::cloneAs<tStatus2Description>(*description, dropped);
  }
  clear();
  implementation_ = fresh.release();
  code_ = code;
}

void tStatus2::_assign(const tStatus2& other) {
  if (other.implementation_) ++other.implementation_->references;
  clear();
  implementation_ = other.implementation_;
  code_ = other.code_;
}

void tStatus2::release() {
  if (--implementation_->references == 0) tDeleter()(implementation_);
  implementation_ = nullptr;
}

}  // namespace nKVDIAG100
