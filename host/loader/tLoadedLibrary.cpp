/*
 * Loads the library and keeps the class names that follow those registered before the load.
 */
#include "host/loader/tLoadedLibrary.h"

#include "kvobmu/classRegistry.h"

namespace nHost {

tLoadedLibrary::tLoadedLibrary() {
  // Counted before load() extends the list: with 3 names before and 10 after, the last 7 stay.
  const auto known = std::ssize(nKVOBM100::registeredClassNames());
  handle_ = load();
  classNames_ = nKVOBM100::registeredClassNames();
  classNames_.erase(classNames_.begin(), classNames_.begin() + known);
}

}  // namespace nHost
