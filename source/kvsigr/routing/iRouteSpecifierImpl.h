#pragma once

#include <span>

#include "kvcore.h"
#include "kvdrvfu/tControlOperation.h"

namespace nKVPATHR000 {

inline constexpr uint32_t kSignalModifierNone = 0;
inline constexpr uint32_t kSignalModifierInvert = 2;
inline constexpr uint32_t kSignalModifierOptional = 0x80000000;

// One signal route of a task: give it a source and destinations, compile it, and take its control operations.
// A terminal given with a device is local to that device; one given alone is qualified, or on the default device.
// Flags are 0 or 1. Every operation does nothing while the status holds an error; a query then gives 0 and a control
// operation {0xFFFFFFFF, 0}.
class iRouteSpecifierImpl {
 public:
  virtual ~iRouteSpecifierImpl() = default;

  virtual void setDefaultDevice(const tGUID& device, tStatus2& status) = 0;
  virtual void setDefaultDevice(std::u16string_view deviceName, tStatus2& status) = 0;

  virtual void setSource(const tGUID& device, std::string_view terminal, tStatus2& status) = 0;
  virtual void setSource(std::u16string_view terminal, tStatus2& status) = 0;
  virtual void setSource(std::string_view terminal, tStatus2& status) = 0;

  // Each of these replaces all earlier destinations.
  virtual void setDestination(const tGUID& device, std::string_view terminal, tStatus2& status) = 0;
  virtual void setDestination(std::u16string_view terminal, tStatus2& status) = 0;
  virtual void setDestination(std::string_view terminal, tStatus2& status) = 0;
  virtual void setDestinations(std::span<const tGUID> devices, std::span<const tString> terminals,
                               tStatus2& status) = 0;
  virtual void setDestinations(std::span<const tString> terminals, tStatus2& status) = 0;
  virtual void setDestinations(std::span<const tCaseInsensitiveBasicString> terminals, tStatus2& status) = 0;

  // A mask of the kSignalModifier constants; other bits are dropped.
  virtual void setSignalModifiers(uint32_t modifiers, tStatus2& status) = 0;
  virtual void setPreferredTriggerGroupName(std::string_view group, tStatus2& status) = 0;
  virtual void bounceOffPreferredTriggerGroup(uint32_t flag, tStatus2& status) = 0;

  // The attributes that an error of the route names.
  virtual void attachAttributeToPolarity(int32_t attributeID, tStatus2& status) = 0;
  virtual void detachAttributeFromPolarity(tStatus2& status) = 0;
  virtual void attachAttributeToSource(int32_t attributeID, tStatus2& status) = 0;
  virtual void detachAttributeFromSource(tStatus2& status) = 0;
  virtual void attachAttributeToDestination(int32_t attributeID, tStatus2& status) = 0;
  virtual void detachAttributeFromDestination(tStatus2& status) = 0;

  virtual void setCompileEnabled(uint32_t flag, tStatus2& status) = 0;
  virtual void setErrorOnIdenticalTerminals(uint32_t flag, tStatus2& status) = 0;
  virtual void compile(tStatus2& status) = 0;

  // Non-zero while the route is compiled and has a destination.
  virtual uint32_t expectsControlOperations(tStatus2& status) const = 0;
  virtual uint32_t expectsCommitControlOperation(tStatus2& status) const = 0;
  virtual uint32_t expectsUncommitControlOperation(tStatus2& status) const = 0;
  virtual nKVRTL100::tControlOperation getCommitControlOperation(tStatus2& status) const = 0;
  virtual nKVRTL100::tControlOperation getUncommitControlOperation(tStatus2& status) const = 0;

  // Drops the compiled route; the specifier can be used again.
  virtual void release(tStatus2& status) = 0;

  virtual void setPassthroughTerminalGroupName(std::string_view group, tStatus2& status) = 0;
};

}  // namespace nKVPATHR000
