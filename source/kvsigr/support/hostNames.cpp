#include "kvsigr/support/hostNames.h"

namespace nKVSIGR100 {
namespace {

constexpr std::string_view kLocalHostNames[] = {"", "localhost", "127.0.0.1"};

template <class Char>
bool isLocal(std::basic_string_view<Char> name, const tStatus2& status) {
  const auto isName = [name](std::string_view local) { return std::ranges::equal(name, local); };
  return status.isNotFatal() && std::ranges::any_of(kLocalHostNames, isName);
}

}  // namespace

bool isHostLocal(const char* hostName, const tStatus2& status) {
  return isLocal<char>(hostName ? hostName : "", status);
}

bool isHostLocalW(std::u16string_view hostName, const tStatus2& status) { return isLocal(hostName, status); }

}  // namespace nKVSIGR100
