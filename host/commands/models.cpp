/*
 * Prints a line with channel counts, rates and ranges for each model outside the loader family.
 * `printModel` plugs the model in as Dev1, asks the attached driver client for rates and ranges,
 * and counts the channels that the configuration lists. Board and client last for one call, so the
 * next model can take the same name. One status runs through all the models and is not cleared
 * between them.
 */
#include <algorithm>
#include <iostream>
#include <sstream>

#include "emulator/tPluggedBoard.h"
#include "host/tCommand.h"
#include "kvacqfu/device/iDeviceAttributes.h"
#include "kvdcfgu/tDHWConfiguration.h"
#include "kvdrvfu/tDriverBroker.h"

namespace nHost {
namespace {

using nKVDCFG100::tPhysicalChannelInfo;
using nKVDVL100::getDeviceAttribute;
using nKVDVL100::iDeviceAttributes;

// Holds what differs between inputs and outputs, so that `countChannels` and `describe` serve
// both.
struct tDirection {
  const char* name;
  std::u16string_view channelPrefix;
  uint32_t minimumRateID;
  uint32_t maximumRateID;
  uint32_t rangesID;
};

constexpr tDirection kInput{"AI", u"ai", kDeviceAttributeAIMinimumRate, kDeviceAttributeAIMaximumMultiChannelRate,
                            kDeviceAttributeAIRanges};
constexpr tDirection kOutput{"AO", u"ao", kDeviceAttributeAOMinimumRate, kDeviceAttributeAOMaximumRate,
                             kDeviceAttributeAORanges};

size_t countChannels(std::span<const tPhysicalChannelInfo> channels, const tDirection& direction) {
  // The prefix has to start the name: "ai0" counts as an input, "Dev1/ai0" would not.
  return static_cast<size_t>(std::ranges::count_if(
      channels, [&](const auto& channel) { return channel.getName().view().starts_with(direction.channelPrefix); }));
}

// For example "8 AI, 1000 to 102400 S/s, +-10 V". Every range is symmetric, so its upper end stands for it.
std::string describe(iDeviceAttributes& device, const tDirection& direction, size_t channelCount, tStatus2& status) {
  std::ostringstream text;
  text << channelCount << ' ' << direction.name << ", "
       << getDeviceAttribute<double>(device, direction.minimumRateID, u"", status) << " to "
       << getDeviceAttribute<double>(device, direction.maximumRateID, u"", status) << " S/s, +-";
  const auto ends = getDeviceAttribute<tVector<double>>(device, direction.rangesID, u"", status);
  // Set after the rates are written, because three digits would turn 102400 into 1.02e+05.
  text.precision(3);
  // The ends come in pairs, lower then upper, so the odd places are printed: -10, 10, -1, 1 gives
  // "10/1".
  for (size_t i = 1; i < ends.size(); i += 2) text << (i > 1 ? "/" : "") << ends[i];
  return text.str() + " V";
}

void printModel(const nKVEMU100::tModel& model, tStatus2& status) {
  const nKVEMU100::tPluggedBoard board("Dev1", model.name, status);
  if (status.isFatal()) return;
  // Declared after the board, so the client is released before the board goes.
  const auto client = nKVRTL120::tDriverBroker::attachDriverClient(board->guid(), "", status);
  auto* device = client ? nKVRTL120::getInterfaceAs<iDeviceAttributes>(*client, status) : nullptr;
  if (!device) return;

  tVector<tPhysicalChannelInfo> channels;
  nKVDCFG100::tDHWConfiguration configuration;
  configuration.getCapabilityAccess().getDevicePhysicalChannels(board->guid(), channels, status);

  std::string line = describe(*device, kInput, countChannels(channels, kInput), status);
  // A model without outputs gets no second part.
  if (const size_t outputs = countChannels(channels, kOutput)) {
    line += "; " + describe(*device, kOutput, outputs, status);
  }
  // Printed only if the queries succeeded, since a failed one may have left a meaningless figure
  // in the line.
  if (status.isNotFatal()) std::cout << model.name << " = " << line << '\n';
}

void printModels(const tLoadedLibrary&, const tArguments&, tStatus2& status) {
  for (const auto& model : nKVEMU100::allModels()) {
    if (model.family != nKVEMU100::tFamily::k830xLoader) printModel(model, status);
  }
}

const tCommandRegistration registration({.name = "models",
                                         .help = "Attaches each board and prints its channels, rates and ranges",
                                         .run = printModels});

}  // namespace
}  // namespace nHost
