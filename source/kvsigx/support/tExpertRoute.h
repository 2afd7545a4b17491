#pragma once

#include <optional>

#include "kvsigr/routing/terminalNames.h"
#include "kvsigx/support/tDeviceContext.h"

namespace nKVSIGX100 {

// What a route is told once, when it is created. What is left out is not sent.
struct tRouteOptions {
  // The attributes that an error of the route names.
  std::optional<tAttributeID> source;
  std::optional<tAttributeID> destination;
  std::optional<tAttributeID> polarity;
  std::optional<bool> errorOnIdenticalTerminals;
};

// A terminal of any device.
struct tDeviceTerminal {
  const tGUID& device;
  std::string_view name;
};

inline bool isSameDevice(const tGUID& a, const tGUID& b) { return a.words() == b.words(); }

// A route specifier of an expert, whose destinations lie on the expert's device. Until it is created every operation
// does nothing.
class tExpertRoute {
 public:
  void create(const tDeviceContext& context, const tRouteOptions& options, tStatus2& status);

  // Sets the source, the destination and, when they are given, the signal modifiers, and compiles the route.
  void connect(const tDeviceTerminal& source, std::string_view destination, tStatus2& status,
               std::optional<uint32_t> signalModifiers = {});
  // The same from a terminal of the expert's own device.
  void connect(std::string_view source, std::string_view destination, tStatus2& status,
               std::optional<uint32_t> signalModifiers = {}) {
    connect({device_, source}, destination, status, signalModifiers);
  }
  void release(tStatus2& status);

  // Appends the route's commit or uncommit step, for those two codes, when it has one.
  void addOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const;

  // For the specifier's other operations; only after create has succeeded.
  nKVPATHR000::iRouteSpecifierImpl* operator->() const { return specifier_.get(); }

 private:
  tOwned<nKVPATHR000::iRouteSpecifierImpl> specifier_;
  tGUID device_;
};

}  // namespace nKVSIGX100
