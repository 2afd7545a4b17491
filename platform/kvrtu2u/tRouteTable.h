#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kvcore.h"
#include "kvdrvfu/tControlOperation.h"
#include "kvrtu2u/tTerminal.h"

namespace nKVRTU230 {

enum class tTerminalOperationFlavor : int32_t { kInvalid = -1, kReserve, kTristate, kDriveLow, kDriveHigh };

}

namespace nKVRTU220 {

inline constexpr uint32_t kSignalModifierInvert = 2;
inline constexpr uint32_t kSignalModifierOptional = 0x80000000;

// Everything that one specifier was told.
struct tRoute {
  uint32_t primitiveID = 0;
  std::optional<tTerminal> source;
  std::vector<tTerminal> destinations;  // or the terminals of a terminal operation
  std::optional<nKVRTU230::tTerminalOperationFlavor> terminalOperation;
  uint32_t signalModifiers = 0;
  std::string preferredTriggerGroup;
  std::string passthroughTerminalGroup;
  bool bouncesOffTriggerGroup = false;
  std::optional<int32_t> sourceAttribute;
  std::optional<int32_t> destinationAttribute;
  std::optional<int32_t> polarityAttribute;
  bool errorOnIdenticalTerminals = false;
  bool errorOnReservationFailure = false;
  bool compileEnabled = true;

  uint32_t compileCount = 0;
  bool compiled = false;  // and neither its terminals nor its modifiers were set since
  bool committed = false;

  // Compiled, and with a terminal to drive.
  bool isActive() const { return compiled && !destinations.empty(); }

  // Like "/Dev1/ai/SampleClock -> /Dev1/PXI_Trig0, /Dev1/PXI_Trig1 inverted".
  std::string toString() const;
};

// The routes of one task, and the part of the runtime that runs their control operations:
//   if (routes.owns(operation)) routes.control(operation, status); else ...
// Their primitive ids start at 0x80000000, apart from the task's. Specifiers may outlive the table.
class tRouteTable {
 public:
  std::shared_ptr<tRoute> addRoute();

  bool owns(const nKVRTL100::tControlOperation& operation) const;

  // Commit needs an active route, uncommit always succeeds; anything else gives kStatusInvalidRouteOperation.
  void control(const nKVRTL100::tControlOperation& operation, tStatus2& status);

  // In the order in which their specifiers were made.
  std::vector<const tRoute*> activeRoutes() const;

  // Null when there is none.
  const tRoute* find(uint32_t primitiveID) const;
  const tRoute* findActiveTo(std::string_view localDestination) const;

 private:
  std::vector<std::shared_ptr<tRoute>> routes_;
};

}  // namespace nKVRTU220
