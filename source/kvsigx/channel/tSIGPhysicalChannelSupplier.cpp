/*
 * Builds the list of physical channels for a device from its product number. The number selects
 * the model's capabilities, the family selects a helper, and the helper puts together usages and
 * terminal configurations before appendGroup writes one entry per channel name. A product without
 * capabilities or without inputs adds nothing and raises nothing here.
 */
#include "kvsigx/channel/tSIGPhysicalChannelSupplier.h"

#include "kvacqfu/attributeValues.h"
#include "kvdcfgu/tDHWConfiguration.h"
#include "kvsigcaps/tCapsList.h"

namespace nKVSIGX100 {
namespace {

using nKVDCFG100::tPhysicalChannelInfo;
using nKVSIGR100::tDeviceCaps;
using tChannelList = tVector<tPhysicalChannelInfo>;

// The hardware configuration tells the directions apart by a base.
constexpr int32_t usageOf(nKVACQA100::tUsageTypeAI type) { return 1'000'000'000 + type; }
constexpr int32_t usageOf(nKVACQA100::tUsageTypeAO type) { return 1'100'000'000 + type; }

// Usages that both helpers start from; the other input lists are appended to a copy of this one.
constexpr int32_t kBasicInputUsages[] = {usageOf(kUsageTypeAIVoltage), usageOf(kUsageTypeAISensor1),
                                         usageOf(kUsageTypeAISensor2)};
constexpr int32_t kIEPEUsages[] = {usageOf(kUsageTypeAIIEPESensor1), usageOf(kUsageTypeAIIEPESensor2)};
constexpr int32_t kDCUsages[] = {usageOf(kUsageTypeAIDCSensor)};
constexpr int32_t kOutputUsages[] = {usageOf(kUsageTypeAOVoltage)};

constexpr int32_t kPseudoDifferentialOnly[] = {kTerminalConfigurationPseudoDifferential};
constexpr int32_t kBothTerminalConfigurations[] = {kTerminalConfigurationPseudoDifferential,
                                                   kTerminalConfigurationDifferential};

// The channels of one direction, which differ only in their names.
struct tChannelGroup {
  // The spans only view their data, and `usageTypes` may point into a helper's local vector, so a
  // group must not outlive the call it is built for.
  std::span<const char16_t* const> names;
  std::span<const int32_t> terminalConfigurations;
  // The expert is named by text, so the compiler does not notice when a class is renamed.
  const char* expertClassName;
  std::span<const int32_t> usageTypes;
};

void appendGroup(const tChannelGroup& group, const tGUID& device, tChannelList& channels, tStatus2& status) {
  for (const char16_t* name : group.names) {
    // A new entry for each name, because the previous one has been moved into the list.
    tPhysicalChannelInfo channel;
    channel.setName(name, status);
    channel.setSupportedTerminalConfigurationTypes(group.terminalConfigurations, status);
    channel.setExpert(group.expertClassName, status);
    channel.device = device;
    channel.setUsageTypes(group.usageTypes, status);
    // One check covers all the setters above: an entry with a failed setter is dropped, and the
    // loop ends there.
    if (status.isFatal() || !require(channels.push_back(std::move(channel)), kStatusOutOfMemory, status)) return;
  }
}

std::span<const char16_t* const> inputNames(const tDeviceCaps& caps) {
  // A channel count of 2 gives the first two names of the table. The count must not exceed the
  // table's length.
  return std::span(nKVSIGR100::kAIChannelNames).first(caps.aiCaps->channels->channelCount);
}

void append8322Channels(const tDeviceCaps& caps, const tGUID& device, tChannelList& channels, tStatus2& status) {
  tVector<int32_t> usages(kBasicInputUsages);
  usages.append(kDCUsages);
  usages.append(kIEPEUsages);
  // After a failure here appendGroup still runs, but it stops at its first channel without adding
  // it.
  checkAllocation(usages, status);
  appendGroup({inputNames(caps), kPseudoDifferentialOnly, "nKVSIGX100::tAIDeviceExpert8322", usages}, device, channels,
              status);
}

void append831xChannels(const tDeviceCaps& caps, const tGUID& device, tChannelList& channels, tStatus2& status) {
  std::span<const int32_t> terminalConfigurations = kPseudoDifferentialOnly;
  // Only this family gets the differential configuration. The choice holds for its outputs as
  // well, which use the same span further down.
  if (caps.family == nKVSIGR100::kFamily831x) terminalConfigurations = kBothTerminalConfigurations;

  tVector<int32_t> usages(kBasicInputUsages);
  // The optional usages follow the model's capabilities, unlike in append8322Channels, where the
  // list is fixed.
  if (caps.aiCaps->channels->excitationSupported) usages.append(kIEPEUsages);
  if (caps.aiCaps->channels->inputFeatures.dcCoupling) usages.append(kDCUsages);
  checkAllocation(usages, status);
  appendGroup({inputNames(caps), terminalConfigurations, "nKVSIGX100::tAIDeviceExpert831x", usages}, device, channels,
              status);

  // A model without outputs is no error; its inputs are already in the list.
  if (!caps.aoCaps) return;
  const auto outputNames = std::span(nKVSIGR100::kAOChannelNames).first(caps.aoCaps->channels->channelCount);
  appendGroup({outputNames, terminalConfigurations, "nKVSIGX100::tAODeviceExpert831x", kOutputUsages}, device, channels,
              status);
}

}  // namespace

void tSIGPhysicalChannelSupplier::getPhysicalChannels(const tGUID& device, tChannelList& channels,
                                                      nKVDCFG100::tDHWConfiguration& configuration, tStatus2& status) {
  if (status.isFatal()) return;
  uint32_t productID = 0;
  configuration.getDeviceConfiguration().getProductNumber(device, productID, status);
  const tDeviceCaps* caps = nKVSIGR100::getCapsByProductID(productID, status);
  // The helpers follow `aiCaps` without a test of their own, so this check must come before them.
  if (!caps || !caps->aiCaps) return;

  switch (caps->family) {
    case nKVSIGR100::kFamily832x: return append8322Channels(*caps, device, channels, status);
    case nKVSIGR100::kFamily831x:
    case nKVSIGR100::kFamily834x:
    case nKVSIGR100::kFamily830x: return append831xChannels(*caps, device, channels, status);
  }
  // Reached by a family that has inputs but no case above. A new family needs a case here, or its
  // channels are refused.
  raise(status, kStatusUnsupportedSelector);
}

}  // namespace nKVSIGX100
