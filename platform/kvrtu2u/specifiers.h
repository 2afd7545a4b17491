#pragma once

#include <span>

#include "kvrtu2u/iPrimitiveSettingsManager.h"

namespace nKVRTU220 {

// What the two kinds of specifier share: one entry of the task's route table, which they fill.
// A name without a device is read at once, against the default device of that moment. Every operation does nothing
// while the status holds an error.
class tSpecifier {
 public:
  tSpecifier(const tSpecifier&) = delete;
  tSpecifier& operator=(const tSpecifier&) = delete;

  void setDefaultDevice(const tGUID& device, tStatus2& status);
  void setDefaultDevice(std::u16string_view deviceName, tStatus2& status);

  uint32_t expectsControlOperations(tStatus2& status) const { return status.isNotFatal() && route_->isActive(); }
  uint32_t expectsCommitControlOperation(tStatus2& status) const { return expectsControlOperations(status); }
  uint32_t expectsUncommitControlOperation(tStatus2& status) const { return expectsControlOperations(status); }
  nKVRTL100::tControlOperation getCommitControlOperation(tStatus2& status) const;
  nKVRTL100::tControlOperation getUncommitControlOperation(tStatus2& status) const;

  // Forgets the terminals and the modifiers, and keeps the other settings.
  void release(tStatus2& status);

 protected:
  tSpecifier(iPrimitiveSettingsManager& manager, tStatus2& status);
  ~tSpecifier();

  void setDestination(const tGUID& device, std::string_view terminal, tStatus2& status);
  void setDestination(std::u16string_view terminal, tStatus2& status);
  void setDestination(std::string_view terminal, tStatus2& status);
  // Lists of two lengths give kStatusRouteIncomplete.
  void setDestinations(std::span<const tGUID> devices, std::span<const tString> terminals, tStatus2& status);
  void setDestinations(std::span<const tString> terminals, tStatus2& status);
  void setDestinations(std::span<const tCaseInsensitiveBasicString> terminals, tStatus2& status);

  tTerminal parse(std::u16string_view terminal, tStatus2& status) const;
  tTerminal parse(std::string_view terminal, tStatus2& status) const;

  // Answers whether the route counts as compiled now: it must be `complete`, and name installed devices only.
  bool compileRoute(bool complete, tStatus2& status);

  template <class Field, class Value>
  void record(Field tRoute::*field, Value&& value, const tStatus2& status) {
    if (status.isNotFatal()) (*route_).*field = std::forward<Value>(value);
  }

  // For what makes the route a different one, which has to be compiled again.
  template <class Field, class Value>
  void change(Field tRoute::*field, Value&& value, const tStatus2& status) {
    record(field, std::forward<Value>(value), status);
    record(&tRoute::compiled, false, status);
  }

  std::shared_ptr<tRoute> route_;

 private:
  template <class Name>
  void setNamedDestinations(std::span<const Name> names, tStatus2& status);
  nKVRTL100::tControlOperation operation(uint32_t code, const tStatus2& status) const;

  tGUID defaultDevice_;
};

class tRouteSpecifier : public tSpecifier {
 public:
  tRouteSpecifier(iPrimitiveSettingsManager& manager, tStatus2& status) : tSpecifier(manager, status) {}

  void setSource(const tGUID& device, std::string_view terminal, tStatus2& status);
  void setSource(std::u16string_view terminal, tStatus2& status);
  void setSource(std::string_view terminal, tStatus2& status);
  using tSpecifier::setDestination;
  using tSpecifier::setDestinations;

  void setSignalModifiers(uint32_t modifiers, tStatus2& status);
  void setPreferredTriggerGroupName(std::string_view group, tStatus2& status);
  void bounceOffPreferredTriggerGroup(uint32_t flag, tStatus2& status);
  void setPassthroughTerminalGroupName(std::string_view group, tStatus2& status);

  void attachAttributeToPolarity(int32_t attributeID, tStatus2& status);
  void detachAttributeFromPolarity(tStatus2& status);
  void attachAttributeToSource(int32_t attributeID, tStatus2& status);
  void detachAttributeFromSource(tStatus2& status);
  void attachAttributeToDestination(int32_t attributeID, tStatus2& status);
  void detachAttributeFromDestination(tStatus2& status);

  // While it is 0, compile does nothing.
  void setCompileEnabled(uint32_t flag, tStatus2& status);
  void setErrorOnIdenticalTerminals(uint32_t flag, tStatus2& status);

  // Needs a source. kStatusRouteTerminalsIdentical reports the attached attributes and the terminal.
  void compile(tStatus2& status);
};

}  // namespace nKVRTU220

namespace nKVRTU230 {

class tTerminalOperationSpecifier : public nKVRTU220::tSpecifier {
 public:
  tTerminalOperationSpecifier(nKVRTU220::iPrimitiveSettingsManager& manager, tStatus2& status)
      : tSpecifier(manager, status) {}

  void setWhatToDo(tTerminalOperationFlavor flavor, tStatus2& status);

  // In the forms of setDestination and setDestinations.
  template <class... Arguments>
  void setTerminal(Arguments&&... arguments) {
    setDestination(std::forward<Arguments>(arguments)...);
  }
  template <class... Arguments>
  void setTerminals(Arguments&&... arguments) {
    setDestinations(std::forward<Arguments>(arguments)...);
  }

  void setErrorOnReservationFailure(uint32_t flag, tStatus2& status);

  // Needs to know what to do.
  void compile(tStatus2& status);
};

}  // namespace nKVRTU230
