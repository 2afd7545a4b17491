#include "kvobmu/classRegistry.h"

#include <algorithm>
#include <mutex>

namespace nKVOBM100 {
namespace {

class tRegistry {
 public:
  // Made on first use, because modules register their classes from static initialisers.
  static tRegistry& instance() {
    static tRegistry registry;
    return registry;
  }

  void add(const tClassImplementation& entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(&entry);
  }

  void remove(const tClassImplementation& entry) {
    const std::lock_guard lock(mutex_);
    std::erase(entries_, &entry);
  }

  const tClassImplementation* find(const tClassID& id, int32_t& status) {
    if (status < 0) return nullptr;
    const std::lock_guard lock(mutex_);
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](auto* entry) { return entry->id == id; });
    if (found != entries_.rend()) return *found;
    raise(status, kStatusClassNotFound);
    return nullptr;
  }

  std::vector<std::string> names() {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto* entry : entries_) names.emplace_back(entry->id.name());
    return names;
  }

 private:
  std::mutex mutex_;
  std::vector<const tClassImplementation*> entries_;
};

}  // namespace

tClass tClass::forName(std::string_view name, int32_t& status) {
  const auto* entry = tRegistry::instance().find(tClassID(name), status);
  return entry ? tClass(entry->id) : tClass();
}

tObject* tClass::newInstance(int32_t& status) const {
  const auto* entry = tRegistry::instance().find(id_, status);
  return entry ? entry->createInstance(status) : nullptr;
}

void tClass::deleteInstance(tObject* object, int32_t& status) const {
  if (const auto* entry = tRegistry::instance().find(id_, status)) entry->deleteInstance(object, status);
}

void deleteInstanceVirtual(tObject* object, int32_t& status) {
  if (status >= 0 && object) tDeleter()(object);
}

tObject* newAbstractInstance(int32_t& status) {
  raise(status, kStatusAbstractClass);
  return nullptr;
}

void deleteAbstractInstance(tObject*, int32_t& status) { raise(status, kStatusAbstractClass); }

void deleteInstanceThroughClass(tObject* object, int32_t& status) {
  if (object) object->getClass(status).deleteInstance(object, status);
}

tClassRegistrations::tClassRegistrations(std::span<const tClassImplementation> classes) : classes_(classes) {
  for (const auto& entry : classes_) tRegistry::instance().add(entry);
}

tClassRegistrations::~tClassRegistrations() {
  std::for_each(classes_.rbegin(), classes_.rend(), [](const auto& entry) { tRegistry::instance().remove(entry); });
}

std::vector<std::string> registeredClassNames() { return tRegistry::instance().names(); }

}  // namespace nKVOBM100
