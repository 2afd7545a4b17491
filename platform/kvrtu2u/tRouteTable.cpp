/*
 * Keeps a task's routes in a list that only grows, so a route's primitive id is simply a fixed
 * base plus its index and stays valid for the table's life. Specifiers fill and compile the shared
 * entries from outside; the table looks at their state when an operation arrives or active routes
 * are asked for.
 */
#include "kvrtu2u/tRouteTable.h"

namespace nKVRTU220 {
namespace {

constexpr uint32_t kFirstRouteID = 0x80000000;

}  // namespace

std::string tRoute::toString() const {
  std::string text = source ? source->toString() : "";
  for (size_t i = 0; i < destinations.size(); ++i) text += (i == 0 ? " -> " : ", ") + destinations[i].toString();
  return signalModifiers & kSignalModifierInvert ? text + " inverted" : text;
}

std::shared_ptr<tRoute> tRouteTable::addRoute() {
  const uint32_t id = kFirstRouteID + static_cast<uint32_t>(routes_.size());
  return routes_.emplace_back(std::make_shared<tRoute>(tRoute{.primitiveID = id}));
}

bool tRouteTable::owns(const nKVRTL100::tControlOperation& operation) const {
  return find(operation.primitiveID) != nullptr;
}

void tRouteTable::control(const nKVRTL100::tControlOperation& operation, tStatus2& status) {
  // Ownership also proves that the index below is in range.
  if (!require(owns(operation), kStatusInvalidRouteOperation, status)) return;
  tRoute& route = *routes_[operation.primitiveID - kFirstRouteID];
  const bool commits = operation.code == nKVRTL100::kPrimitiveControlCommit && route.isActive();
  const bool uncommits = operation.code == nKVRTL100::kPrimitiveControlUncommit;
  // Committing an inactive route makes both flags false, as does an unknown code. When one holds,
  // commits alone is the new state: true after a commit, false after an uncommit.
  if (require(commits || uncommits, kStatusInvalidRouteOperation, status)) route.committed = commits;
}

std::vector<const tRoute*> tRouteTable::activeRoutes() const {
  std::vector<const tRoute*> active;
  for (const auto& route : routes_) {
    if (route->isActive()) active.push_back(route.get());
  }
  return active;
}

const tRoute* tRouteTable::find(uint32_t primitiveID) const {
  // An id below the base wraps round to a large index, 5 to 0x80000005, and fails the same range
  // check as one past the end.
  const uint32_t index = primitiveID - kFirstRouteID;
  return index < routes_.size() ? routes_[index].get() : nullptr;
}

const tRoute* tRouteTable::findActiveTo(std::string_view localDestination) const {
  for (const tRoute* route : activeRoutes()) {
    for (const tTerminal& terminal : route->destinations) {
      // Borrowing the terminal's own device leaves just the names to differ, so this matches on
      // any device, ignoring case. The route made first wins.
      if (terminal == tTerminal{terminal.device, std::string(localDestination)}) return route;
    }
  }
  return nullptr;
}

}  // namespace nKVRTU220
