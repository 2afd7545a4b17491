/*
 * Turns the request log of an emulated board into short texts and tuples that tests can compare.
 * takeCommands empties the log, whereas lastTransfer and lastClockRequest only read it, so they
 * have to be called first when a test wants both.
 */
#include "tests/support/tMeasurementBoard.h"

namespace {

using namespace nKVRTL100;
using nKVEMU100::tRequest;

constexpr uint32_t kDDSRequestWord = 259;

std::string primitiveOf(const tRequest& request) {
  // Takes what follows "::t" and then drops the suffix:
  // "nKVSIGR100::tEEPROM831xPrimitiveSupervisor" becomes "EEPROM831x".
  const std::string name = request.supervisor.substr(request.supervisor.find("::t") + 3);
  if (name.starts_with("Buffer")) return name.find("UserMode") != name.npos ? "user" : "kernel";
  if (name.starts_with("DMATransferCoordinator")) return "coordinator";
  return name.substr(0, name.rfind("PrimitiveSupervisor"));
}

// Empty for a request that only accompanies another.
std::string describeRequest(const tRequest& request) {
  const std::string primitive = primitiveOf(request);
  const std::string code = std::to_string(request.code);
  const bool startsOrStops = request.code == kPrimitiveControlStart || request.code == kPrimitiveControlStop;
  // The DDS request word is shown as the code 1, so it reads like a start; other DDS codes keep
  // their number.
  if (primitive == "DDS831x") return request.code == kDDSRequestWord ? "clock:1" : "clock:" + code;
  if (primitive == "SyncPulse") return startsOrStops ? "clock:" + code : "";
  return primitive.ends_with("Divider831x") ? "" : primitive + ":" + code;
}

template <class... Fields>
std::tuple<Fields...> lastInput(const std::vector<tRequest>& log, std::initializer_list<uint32_t> codes) {
  tFieldBlock<Fields...> fields;
  // Later matches overwrite earlier ones, which leaves the last. The size is compared too, because
  // the copy must fill the block exactly.
  for (const tRequest& request : log) {
    const bool matches =
        std::ranges::count(codes, request.code) && request.input && request.input->size() == fields.bytes().size();
    if (matches) std::ranges::copy(*request.input, fields.writableBytes().begin());
  }
  return fields.values();
}

}  // namespace

std::string tMeasurementBoard::takeCommands() const {
  std::string text;
  for (const tRequest& request : takeLog()) {
    const std::string command = describeRequest(request);
    // A separator goes only between two texts that are not empty, so skipped requests leave no
    // double spaces.
    text += text.empty() || command.empty() ? command : " " + command;
  }
  return text;
}

std::tuple<uint64_t, uint64_t, uint32_t> tMeasurementBoard::lastTransfer() const {
  return lastInput<uint64_t, uint64_t, uint32_t>((*this)->log(),
                                                 {nKVEMU100::kStreamCommandRead, nKVEMU100::kStreamCommandWrite});
}

std::tuple<uint32_t, uint32_t, uint32_t> tMeasurementBoard::lastClockRequest() const {
  const auto [word, externalTimebase, referenceKind, ticksPer1250ns, ticksPerMicrosecond] =
      lastInput<uint32_t, uint8_t, int32_t, uint32_t, uint32_t>((*this)->log(), {kDDSRequestWord});
  return {word, ticksPer1250ns, ticksPerMicrosecond};
}

std::vector<uint64_t> settingsThatAreSet(const nKVSTRMDR100::tDMATransferCoordinatorPrimitiveSettings& coordinator) {
  std::vector<uint64_t> values;
  coordinator.fields(coordinator, [&](const auto& value, const auto&... isSet) {
    // A setting visited without exactly one flag is left out at compile time.
    if constexpr (sizeof...(isSet) == 1) {
      if ((isSet && ...)) values.push_back(value);
    }
  });
  return values;
}
