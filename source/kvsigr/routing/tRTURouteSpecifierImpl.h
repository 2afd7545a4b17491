#pragma once

#include "kvrtu2u/specifiers.h"
#include "kvsigr/routing/iRouteSpecifierImpl.h"

namespace nKVPATHR000::nInternal {

// Forwards to the routing platform, which also looks after the status.
class tRTURouteSpecifierImpl final : public iRouteSpecifierImpl {
 public:
  tRTURouteSpecifierImpl(nKVRTU220::iPrimitiveSettingsManager& manager, tStatus2& status)
      : specifier_(manager, status) {}

  void setDefaultDevice(const tGUID& device, tStatus2& status) override { specifier_.setDefaultDevice(device, status); }
  void setDefaultDevice(std::u16string_view deviceName, tStatus2& status) override {
    specifier_.setDefaultDevice(deviceName, status);
  }
  void setSource(const tGUID& device, std::string_view terminal, tStatus2& status) override {
    specifier_.setSource(device, terminal, status);
  }
  void setSource(std::u16string_view terminal, tStatus2& status) override { specifier_.setSource(terminal, status); }
  void setSource(std::string_view terminal, tStatus2& status) override { specifier_.setSource(terminal, status); }
  void setDestination(const tGUID& device, std::string_view terminal, tStatus2& status) override {
    specifier_.setDestination(device, terminal, status);
  }
  void setDestination(std::u16string_view terminal, tStatus2& status) override {
    specifier_.setDestination(terminal, status);
  }
  void setDestination(std::string_view terminal, tStatus2& status) override {
    specifier_.setDestination(terminal, status);
  }
  void setDestinations(std::span<const tGUID> devices, std::span<const tString> terminals, tStatus2& status) override {
    specifier_.setDestinations(devices, terminals, status);
  }
  void setDestinations(std::span<const tString> terminals, tStatus2& status) override {
    specifier_.setDestinations(terminals, status);
  }
  void setDestinations(std::span<const tCaseInsensitiveBasicString> terminals, tStatus2& status) override {
    specifier_.setDestinations(terminals, status);
  }
  void setSignalModifiers(uint32_t modifiers, tStatus2& status) override {
    specifier_.setSignalModifiers(toPlatformModifiers(modifiers), status);
  }
  void setPreferredTriggerGroupName(std::string_view group, tStatus2& status) override {
    specifier_.setPreferredTriggerGroupName(group, status);
  }
  void bounceOffPreferredTriggerGroup(uint32_t flag, tStatus2& status) override {
    specifier_.bounceOffPreferredTriggerGroup(flag, status);
  }
  void attachAttributeToPolarity(int32_t attributeID, tStatus2& status) override {
    specifier_.attachAttributeToPolarity(attributeID, status);
  }
  void detachAttributeFromPolarity(tStatus2& status) override { specifier_.detachAttributeFromPolarity(status); }
  void attachAttributeToSource(int32_t attributeID, tStatus2& status) override {
    specifier_.attachAttributeToSource(attributeID, status);
  }
  void detachAttributeFromSource(tStatus2& status) override { specifier_.detachAttributeFromSource(status); }
  void attachAttributeToDestination(int32_t attributeID, tStatus2& status) override {
    specifier_.attachAttributeToDestination(attributeID, status);
  }
  void detachAttributeFromDestination(tStatus2& status) override { specifier_.detachAttributeFromDestination(status); }
  void setCompileEnabled(uint32_t flag, tStatus2& status) override { specifier_.setCompileEnabled(flag, status); }
  void setErrorOnIdenticalTerminals(uint32_t flag, tStatus2& status) override {
    specifier_.setErrorOnIdenticalTerminals(flag, status);
  }
  void compile(tStatus2& status) override { specifier_.compile(status); }
  uint32_t expectsControlOperations(tStatus2& status) const override {
    return specifier_.expectsControlOperations(status);
  }
  uint32_t expectsCommitControlOperation(tStatus2& status) const override {
    return specifier_.expectsCommitControlOperation(status);
  }
  uint32_t expectsUncommitControlOperation(tStatus2& status) const override {
    return specifier_.expectsUncommitControlOperation(status);
  }
  nKVRTL100::tControlOperation getCommitControlOperation(tStatus2& status) const override {
    return specifier_.getCommitControlOperation(status);
  }
  nKVRTL100::tControlOperation getUncommitControlOperation(tStatus2& status) const override {
    return specifier_.getUncommitControlOperation(status);
  }
  void release(tStatus2& status) override { specifier_.release(status); }
  void setPassthroughTerminalGroupName(std::string_view group, tStatus2& status) override {
    specifier_.setPassthroughTerminalGroupName(group, status);
  }

 private:
  static constexpr uint32_t toPlatformModifiers(uint32_t modifiers) {
    return (modifiers & kSignalModifierInvert ? nKVRTU220::kSignalModifierInvert : 0) |
           (modifiers & kSignalModifierOptional ? nKVRTU220::kSignalModifierOptional : 0);
  }

  nKVRTU220::tRouteSpecifier specifier_;
};

}  // namespace nKVPATHR000::nInternal
