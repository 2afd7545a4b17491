#include "kvsigr/support/hostNames.h"

namespace nKVSIGR100 {

bool isHostLocal(const char* hostName, const tStatus2& status) {
  const std::string_view name = hostName ? hostName : "";
  return status.isNotFatal() && (name.empty() || name == "localhost" || name == "127.0.0.1");
}

}  // namespace nKVSIGR100
