/*
 * Fills the front end record of an 831x from the attributes of its channels, and checks that
 * paired channels agree. tFrontEndBuilder resets the record, gathers the switches of all channels
 * and then adds the channels one by one. That order matters, because the switches belong to the
 * device, and choosing a channel's input both reads and changes them. The pair check and the
 * choice of a calibration band work on their own and share no state with the builder.
 */
#include "kvsigx/device/aiChannelConfig831x.h"

#include <algorithm>

#include "kvsigx/device/channelConfig.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSIGR100;
using tRecord = tAIChannelConfig831xSettings;

// Absorbs rounding without confusing the currents on offer: the closest two, 2.1 mA and 4 mA, are
// 1.9 mA apart, against a tolerance of 0.1 mA.
constexpr double kExcitationTolerance = 1e-4;        // amperes
constexpr double kLowCalibrationBandLimit = 102400;  // S/s

struct tIEPESetting {
  double current;  // amperes
  bool enable;
  tIEPECurrentCode code;
};

constexpr tIEPESetting kIEPEOff{0.0, false, kIEPECurrentNone};
// Zero has an entry of its own, so that a current of zero means off and is not refused as a value
// without a match.
constexpr tIEPESetting kIEPESettings[] = {
    {0.01, true, kIEPECurrent10mA}, {0.004, true, kIEPECurrent4mA}, kIEPEOff, {0.0021, true, kIEPECurrent2100uA}};

// What selects an internal source. What is left out stays as the channels' switches have it.
struct tSourceSelection {
  const char16_t* source;
  // Empty for a row that fits all families.
  std::optional<tFamily> onlyOn;
  std::optional<tInternalSource> referenceMode;
  std::optional<bool> switch2A0E;
  std::optional<bool> switch2A0D;
  std::optional<bool> switch2FB9;
};

// The first row that fits counts.
constexpr tSourceSelection kSourceSelections[] = {
    {.source = kInternalChannel5VReference,
     .onlyOn = kFamily834x,
     .switch2A0E = false,
     .switch2A0D = true,
     .switch2FB9 = true},
    {.source = kInternalChannel5VReference, .referenceMode = kInternalSource5VReference},
    {.source = kInternalChannelGround, .referenceMode = kInternalSourceGround, .switch2A0E = false, .switch2A0D = true},
    {.source = kInternalChannelAO0, .referenceMode = kInternalSourceAO0},
    {.source = kInternalChannelAO1, .referenceMode = kInternalSourceAO1},
    {.source = kInternalChannelSquareWaveReference, .switch2A0E = true, .switch2A0D = true, .switch2FB9 = false},
};

// Fills one record, and holds what the channels share meanwhile.
class tFrontEndBuilder {
 public:
  tFrontEndBuilder(const tDeviceCaps& caps, tRecord& record) : caps_(caps), record_(record) {}

  // Needs two passes over the channels, because the input of the first channel can depend on a
  // switch that only the last one sets.
  void build(tAIChannels channels, tStatus2& status) {
    reset(status);
    for (const auto& channel : channels) collectSwitches(*channel);
    for (const auto& channel : channels) addChannel(*channel, status);
    // Has to wait until addChannel has filled in the coupling. It is set only if some channel's
    // 2A0D switch is not at its default and channel 0 is AC coupled. If channel 0 is not in the
    // task, its reset value counts.
    if (status.isNotFatal()) record_.channel0ACWith2A0D = switch2A0DUserSet_ && record_.acCoupling[0] == 1;
  }

 private:
  void reset(tStatus2& status) {
    const tAIChannelCaps& inputs = *caps_.aiCaps->channels;
    // Covers the board's channel count and not just the task's channels, so the unused ones end up
    // disabled, at 0 dB, and AC coupled where the model has no DC coupling.
    resetChannelVectors(inputs.channelCount,
                        {{record_.channelEnable, 0},
                         {record_.internalChannel, 0},
                         {record_.acCoupling, !inputs.inputFeatures.dcCoupling},
                         {record_.iepeEnable, 0},
                         {record_.iepeCurrentCode, kIEPECurrentNone},
                         {record_.gainCode, kGainCode0dB},
                         {record_.pseudoDifferential, inputs.pseudoDifferentialDefault == 1}},
                        status);
    record_.internalReferenceMode = kInternalSourceGround;
    // These must start at 0, since collectSwitches turns switches on but never off.
    record_.switch2A0E = record_.switch2FB9 = record_.switch29FC = 0;
  }

  // A switch belongs to the device, and any channel turns it on.
  void collectSwitches(const tAIChannelExpert& channel) {
    if (isSwitchedOn(channel.switch2A0E)) record_.switch2A0E = 1;
    if (isSwitchedOn(channel.switch2FB9)) record_.switch2FB9 = 1;
    if (isSwitchedOn(channel.switch29FC)) record_.switch29FC = 1;
    if (isSwitchedOn(channel.switch2A0D)) switch2A0D_ = true;
    // A switch that was explicitly turned off counts too, which its value alone could not show.
    if (!channel.switch2A0D.isDefault()) switch2A0DUserSet_ = true;
  }

  void addChannel(tAIChannelExpert& channel, tStatus2& status) {
    const uint32_t index = channel.getChannelIndex(status);
    // Without a valid index nothing may be written, since the index is the subscript for all the
    // vectors below.
    if (status.isFatal()) return;
    record_.channelEnable[index] = 1;
    record_.acCoupling[index] = isACCoupled(channel, status);
    const tIEPESetting iepe = getIEPESetting(channel, status);
    record_.iepeEnable[index] = iepe.enable;
    record_.iepeCurrentCode[index] = iepe.code;
    record_.internalChannel[index] = selectInput(channel.aiInternalChannel.getValue(status), status);
    record_.gainCode[index] = getGainCode(channel.aiGain.getValue(status), status);
    record_.pseudoDifferential[index] = isPseudoDifferential(channel.aiTerminalConfiguration, status);
    if (!record_.pseudoDifferential[index]) refuseExcitation(channel.aiExcitationValue.getValue(status), status);
    markFrontEndApplied(channel, status);
    markApplied(status, channel.aiTerminalConfiguration);
  }

  tIEPESetting getIEPESetting(tAIChannelExpert& channel, tStatus2& status) const {
    const tAIChannelCaps& inputs = *caps_.aiCaps->channels;
    const tTolerantDouble current{channel.aiExcitationValue.getValue(status), kExcitationTolerance};
    // A current outside the model's range turns the excitation off without an error. One inside
    // the range that matches no entry is refused if the channel asks for IEPE: 3 mA, for example,
    // raises kStatusValueOutOfRange.
    const bool isOffered = current >= inputs.excitationMinimum && current <= inputs.excitationCurrent;
    if (!isOffered || !asksForIEPE(channel, caps_, status)) return kIEPEOff;
    for (const tIEPESetting& setting : kIEPESettings) {
      if (current == setting.current) return setting;
    }
    raiseForProperty(status, kStatusValueOutOfRange, kTagSecondProperty, kAttributeAIExcitationValue);
    return kIEPEOff;
  }

  // Answers whether the channel measures an internal signal.
  bool selectInput(const tCaseInsensitiveBasicString& name, tStatus2& status) {
    // Even an external channel counts as internal if the 2A0D switch is on and some channel has it
    // set away from its default state.
    if (name == kInternalChannelExternal) return switch2A0DUserSet_ && switch2A0D_;
    // On an 834x the 5 V reference stops at the first row, which works through the three switches.
    // Other families fall through to the second, which sets the reference mode instead.
    const auto* selection = std::ranges::find_if(kSourceSelections, [&](const tSourceSelection& row) {
      return name == row.source && row.onlyOn.value_or(caps_.family) == caps_.family;
    });
    if (selection == std::end(kSourceSelections)) {
      raiseForProperty(status, kStatusValueOutOfRange, kTagUnrecognisedProperty, kAttributeAIInternalChannel);
      return false;
    }
    chooseInternalSource(internalSource_, selection->source, status);
    // An absent field leaves what was there before, while a field that holds false turns its
    // switch off, even if collectSwitches had turned it on.
    if (selection->referenceMode) record_.internalReferenceMode = *selection->referenceMode;
    if (selection->switch2A0E) record_.switch2A0E = *selection->switch2A0E;
    if (selection->switch2A0D) switch2A0D_ = *selection->switch2A0D;
    if (selection->switch2FB9) record_.switch2FB9 = *selection->switch2FB9;
    return true;
  }

  // Only the outputs have -40 dB.
  static int32_t getGainCode(double decibels, tStatus2& status) {
    // The lookup gets a status of its own, so its error does not reach the caller. An unknown gain
    // and -40 dB both end in kStatusUnexpectedInternalValue.
    tStatus2 lookup;
    const uint32_t code = tFrontEndCaps::decibelsToGainCode(decibels, lookup);
    require(lookup.isNotFatal() && code != kGainCodeMinus40dB, kStatusUnexpectedInternalValue, status);
    return static_cast<int32_t>(code);
  }

  // A differential input has no return path for the current, whoever supplies it.
  static void refuseExcitation(double current, tStatus2& status) {
    if (tTolerantDouble{current, kExcitationTolerance} == 0.0) return;
    constexpr tAttributeID kTerminals = kAttributeAITerminalConfiguration;
    raise(status, kStatusTerminalConfigNotSupported,
          tAttributeReport()
              .addProperty(kAttributeAIExcitationValue, current, kTagRejectedValue, kTagRelatedProperty)
              .addLineBreak()
              .addProperty(kTerminals, kTerminalConfigurationDifferential, kTagRejectedValue, kTagRelatedProperty)
              .addEnumItem(kTagAlternativeValue, kTerminals, kTerminalConfigurationPseudoDifferential));
  }

  const tDeviceCaps& caps_;
  tRecord& record_;
  // Turns the channels that are not given an internal source to whichever one is selected.
  bool switch2A0D_ = false;
  bool switch2A0DUserSet_ = false;
  std::u16string_view internalSource_;
};

// Collects the differences in all three attributes before raising, so one error names them all.
// The report is created at the first difference, and its absence means that the pair agrees.
void checkChannelPair(tAIChannelExpert& channel, tAIChannelExpert& partner, tStatus2& status) {
  std::optional<tAttributeReport> report;
  const auto compare = [&](auto tAIChannelExpert::*attribute) {
    if ((channel.*attribute).getValue(status) == (partner.*attribute).getValue(status)) return;
    if (!report) report.emplace().addHeader(kTagConflictingProperty);
    for (tAIChannelExpert* member : {&partner, &channel}) {
      report->addU32Item(kTagChannelIndex, member->getChannelIndex(status));
      report->addProperty((member->*attribute).id, (member->*attribute).actualValue, kTagValue, kTagRelatedProperty)
          .addLineBreak();
    }
  };
  compare(&tAIChannelExpert::aiTerminalConfiguration);
  compare(&tAIChannelExpert::aiCoupling);
  compare(&tAIChannelExpert::aiInternalChannel);
  if (report) raise(status, kStatusChannelAttributeRejected, *report);
}

}  // namespace

void checkChannelPairs831x(tAIChannels channels, const tDeviceCaps& caps, tStatus2& status) {
  if (caps.productID != kProductPXI8315) return;
  // The channels ascend, so the two of a pair are neighbours.
  for (size_t i = 1; i < channels.size() && status.isNotFatal(); ++i) {
    tAIChannelExpert& channel = *channels[i - 1];
    tAIChannelExpert& next = *channels[i];
    // Halving the index finds the pair: 2 and 3 both give 1, while 1 and 2 give 0 and 1 and are
    // passed over. A channel whose partner is not in the task is not compared.
    if (channel.getChannelIndex(status) / 2 == next.getChannelIndex(status) / 2)
      checkChannelPair(channel, next, status);
  }
}

void fillFrontEnd831x(tAIChannels channels, const tDeviceCaps& caps, tRecord& record, tStatus2& status) {
  if (status.isNotFatal()) tFrontEndBuilder(caps, record).build(channels, status);
}

tCalibrationRateBand getCalibrationRateBand(const tDeviceCaps& caps, double rate) {
  const char* map = caps.calibrationDescriptor->calibrationMapClassName;
  // The null test comes first because a string_view must not be built from a null pointer.
  if (!map || std::string_view(map) != kEEPROMCalMap8347ClassName) return kCalibrationRateBandNone;
  // The limit itself belongs to the low band, so 102400 S/s is low and 204800 S/s is high. The
  // tolerance keeps a rate that rounding has pushed just above the limit in the low band.
  const bool isLow = tTolerantDouble{rate, caps.timingCaps->rateTolerance} <= kLowCalibrationBandLimit;
  return isLow ? kCalibrationRateBandLow : kCalibrationRateBandHigh;
}

}  // namespace nKVSIGX100
