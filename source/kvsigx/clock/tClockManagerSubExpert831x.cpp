/*
 * Turns a requested sample rate into settings records for an input or output task and lists the
 * control operations that carry them out. The constructor binds the records that the direction and
 * the model's supervisor names call for. resolveReferenceClock settles which kind of reference
 * clock is in use, and configureClocks reads that kind, so the reference has to be resolved before
 * the plan that depends on it. configureClocks then coerces the rate, computes a plan, fills the
 * records and submits them. The flag reconfigurationPending_ ties the two together: either can set
 * it, and only a complete pass through configureClocks clears it.
 */
#include "kvsigx/clock/tClockManagerSubExpert831x.h"

#include <algorithm>

#include "kvsigx/clock/clockPlan831x.h"
#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;
using nKVRTL100::tEnvironmentID;

namespace {

constexpr uint32_t kSmallestAODivider = 2;
constexpr double kDividerWord3UnitSeconds = 1e-7;

}  // namespace

tClockManagerSubExpert831x::tClockManagerSubExpert831x(const tDeviceContext& context, tArbitrationDirection mode,
                                                       const uint32_t* taskChannelCount, tStatus2& status)
    : context_(context), mode_(mode), taskChannelCount_(taskChannelCount) {
  if (!requireClockCaps(context.caps, status)) return;
  const bool hasOutput = context.caps->aoCaps != nullptr;
  // A model with output capabilities must bring output timing even when the task is an input task.
  // A model without them is refused only if the task is an output task.
  if (!require(hasOutput ? timing().aoTiming != nullptr : mode != kDirectionAnalogOutput, kStatusNullArgument,
               status)) {
    return;
  }

  // The arbitrator's supervisor is this library's own, so it runs in user mode wherever its peers do.
  const tEnvironmentID userMode(tEnvironmentID::kUserMode, 0, status);
  arbitratorSettings_.bind(context, userMode, kPrimitiveAIAOTimingArbitrator831x, status);
  const tEnvironmentID environment = environmentIDFromCapability(context.environmentCapability, status);
  // Everything below treats whatever is not input as output, so any other direction has to be
  // turned away here.
  if (!require(isInput() || mode == kDirectionAnalogOutput, kStatusUnexpectedSubsystemMode, status)) return;

  bindConverterRecords(environment, status);
  bindTimebaseRecords(environment, status);
  // Gives getActualSampleRate and refreshDividerWord3 a rate to work with before the first plan
  // exists.
  plan_.sampleRate = isInput() ? timing().aiTiming->initialRate : timing().aoTiming->initialRate;
  attributes_.setOwner(context.broker, status);
}

// Binds the records of one direction only. The submit, commit and uncommit lists still name the
// records of both, so the same lists serve either kind of task.
void tClockManagerSubExpert831x::bindConverterRecords(const tEnvironmentID& environment, tStatus2& status) {
  if (isInput()) {
    const tAISupervisorNames& names = *context_.caps->aiCaps->supervisorNames;
    adcConfigSettings_.bind(context_, environment, names.adcConfig, status);
    aiDividerSettings_.bind(context_, environment, names.divider, status);
    aiDecimationSettings_.bind(context_, environment, names.decimationFilter, status);
  } else {
    const tAOSupervisorNames& names = *context_.caps->aoCaps->supervisorNames;
    aoDividerSettings_.bind(context_, environment, names.divider, status);
    dacConfigSettings_.bind(context_, environment, names.dacConfig, status);
    aoInterpolationSettings_.bind(context_, environment, names.interpolationFilter, status);
  }
}

void tClockManagerSubExpert831x::bindTimebaseRecords(const tEnvironmentID& environment, tStatus2& status) {
  const tTimingSupervisorNames& names = *timing().supervisorNames;
  ddsSettings_.bind(context_, environment, names.dds, status);
  // The PLL's name also decides about its calibration DAC and the reference clock route: a model
  // without a PLL gets none of the three.
  if (names.pll.isPresent()) {
    pllSettings_.bind(context_, environment, names.pll, status);
    pllCalDACSettings_.bind(context_, environment, names.pllCalDAC, status);
    referenceClockRoute_.create(context_, {.source = kAttributeReferenceClockSource, .errorOnIdenticalTerminals = true},
                                status);
  }
  syncPulseSettings_.bind(context_, environment, names.syncPulse, status);
}

// Routes only if the source or the rate has changed since both were last marked as applied. The
// oscillator is steered on each call that gets that far, but this only fills in the calibration
// DAC's settings, which configureClocks submits later. After an error followsReferenceClock keeps
// the caller's value.
void tClockManagerSubExpert831x::resolveReferenceClock(bool& followsReferenceClock, tStatus2& status) {
  if (status.isFatal()) return;
  if (!allApplied(referenceClockSource, referenceClockRate)) {
    // Set before the routing, so that it also holds if the routing fails. The next plan that goes
    // through clears it.
    reconfigurationPending_ = true;
    routeReferenceClock(status);
    markApplied(status, referenceClockSource, referenceClockRate);
  }
  if (status.isFatal()) return;
  steerOscillator();
  followsReferenceClock = referenceClockKind_ == kReferenceClockPXIClk10;
}

// Sets referenceClockKind_ to none for an empty source, to PXIClk10 for the backplane clock on a
// PXI or PXI Express bus, and to other for a different terminal. The backplane clock on another
// bus is an error, and the kind then keeps its previous value.
void tClockManagerSubExpert831x::routeReferenceClock(tStatus2& status) {
  const std::u16string_view source = referenceClockSource.getValue(status);
  if (source.empty()) {
    referenceClockRoute_.release(status);
    referenceClockKind_ = kReferenceClockNone;
    return;
  }

  const nKVPATHR000::iTerminalUtilities& terminals = *context_.terminalUtilities;
  tGUID owner;
  tString localName;
  terminals.resolveTerminal(source, context_.deviceGUID, owner, localName, status);
  referenceClockRoute_.connect({owner, localName}, nKVPATHR000::kTerminalRefClock, status);

  const tBus bus = context_.caps->bus;
  // Zero means that the source is not the backplane clock. Such a source needs no check of the
  // bus.
  if (terminals.isSameTerminal(source, nKVPATHR000::kTerminalPXIClk10W, context_.deviceGUID, status) == 0) {
    referenceClockKind_ = kReferenceClockOther;
  } else if (bus == kBusPXI || bus == kBusPXIExpress) {
    referenceClockKind_ = kReferenceClockPXIClk10;
  } else {
    raise(status, kStatusInvalidReferenceClockSource,
          tAttributeReport().addProperty(kAttributeReferenceClockSource, nKVPATHR000::kTerminalPXIClk10W));
  }
}

// A PLL that follows the backplane's clock needs room to pull the oscillator either way, so the calibration DAC goes to
// the middle of its span.
void tClockManagerSubExpert831x::steerOscillator() {
  // Following the backplane clock is not enough for a lock here: the model must also name a
  // calibration DAC.
  const bool locked = referenceClockKind_ == kReferenceClockPXIClk10 && timing().supervisorNames->pllCalDAC.isPresent();
  tPLLCalDAC831xSettings& calDAC = pllCalDACSettings_.settings;
  calDAC.freeRunning = !locked;
  // Integer division, so a highest code of 65535 gives the word 32767. Without a lock the word
  // stays as it was and only freeRunning changes.
  if (locked) calDAC.dacWord = context_.caps->calibrationDescriptor->timebaseParameters->highestDACCode / 2U;
}

// The plan is made in a local and replaces plan_ only when nothing has failed, so a failed request
// leaves the last rate and tuning word in place. The rate is coerced first because the demand is
// read from the same request that receives the coerced value.
void tClockManagerSubExpert831x::configureClocks(const tClockRequest& request, tStatus2& status) {
  if (status.isFatal()) return;
  reconfigurationPending_ = true;
  coerceRequestedRate(request, status);
  const tClockDemand demand = readClockDemand(request, plan_.tuningWord, status);
  const bool followsReferenceClock = referenceClockKind_ == kReferenceClockPXIClk10;
  const tClockPlan plan = isInput() ? planInputClocks831x(*context_.caps, demand, followsReferenceClock, status)
                                    : planOutputClocks831x(*context_.caps, demand, status);
  // getDividerWords looks at the states and values of these attributes directly, so their
  // retrieval strategies have to run before fillInputRecords asks for the words.
  for (auto* word : {&aiDividerWord1, &aiDividerWord2, &aiDividerWord3}) word->_invokeRetrievalStrategy(status);
  if (status.isFatal()) return;

  plan_ = plan;
  writeBackClockPlan(plan_, timing(), request, status);
  if (isInput()) {
    fillInputRecords();
  } else {
    fillOutputRecords(request.discreteRatesOnly);
  }
  fillSharedRecords(request.routing);
  submitRecords(status);
  // An error while writing back or submitting keeps the flag set as well.
  reconfigurationPending_ = status.isFatal();
}

tInterval tClockManagerSubExpert831x::getRateLimits() const {
  if (isInput()) return {timing().aiTiming->minimumRate, timing().aiTiming->maximumRate};
  return {timing().aoTiming->minimumRate, timing().aoTiming->maximumRate};
}

// Every plan starts from the desired rate, not from the one that the last plan made of it.
void tClockManagerSubExpert831x::coerceRequestedRate(const tClockRequest& request, tStatus2& status) const {
  const double desired = request.sampleRate.desiredValue;
  // Discrete rates apply only to an output whose model flags them, when the request asks for them
  // and the user has not set the timebase rate. In all other cases the rate is checked against the
  // limits of the task's direction.
  const bool discrete = !isInput() && timing().aoTiming->discreteRateFlag && request.discreteRatesOnly &&
                        !request.sampleClockTimebaseRate.isUserSet();
  const double rate = discrete ? chooseDiscreteRate(desired, *timing().aoTiming, status)
                               : checkSampleRateRange(desired, getRateLimits(), timing().rateTolerance, status);
  // Stored as the actual value, which leaves desiredValue untouched for the next plan to start
  // from.
  request.sampleRate.setActualValue(rate, status);
}

void tClockManagerSubExpert831x::fillInputRecords() {
  adcConfigSettings_.settings.oversamplingRatio = plan_.oversamplingRatio;
  adcConfigSettings_.settings.lowRateMode = plan_.lowRateADCMode;
  aiDecimationSettings_.settings.decimationFactor = plan_.decimationFactor;

  tAIDivider831xSettings& divider = aiDividerSettings_.settings;
  divider.filterDelay = plan_.filterDelayWord();
  divider.groupDelay1 = plan_.groupDelayWord1;
  divider.groupDelay2 = plan_.groupDelayWord2;
  divider.decimationDelay = plan_.decimationDelayWord;
  divider.clockDivider = plan_.clockDivider;
  // Three zeros if the words do not form a valid set, so words from an earlier plan do not linger
  // in the record. isReconfigurationPending later compares against the copies made here.
  const tDividerWords words = getDividerWords();
  divider.dividerWord1 = words[0];
  divider.dividerWord2 = words[1];
  divider.dividerWord3 = words[2];
  divider.adcConfigPrimitiveID = adcConfigSettings_.getSettingsID();

  tAIAOTimingArbitrator831xSettings& arbitrator = arbitratorSettings_.settings;
  // The IDs form a chain: the arbitrator refers to the divider, and the divider to the ADC
  // configuration.
  arbitrator.dividerPrimitiveID = aiDividerSettings_.getSettingsID();
  arbitrator.maximumClockDivider = timing().aiTiming->clockDivider.maximum;
  arbitrator.maximumOversamplingRatio = context_.caps->aiCaps->oversampling->maximumFactor;
}

void tClockManagerSubExpert831x::fillOutputRecords(bool discreteRatesOnly) {
  const tAOTimingCaps& output = *timing().aoTiming;
  // A capability word that dacModeOf cannot translate falls back to kDACModeWord64.
  dacConfigSettings_.settings.dacMode = dacModeOf(output.dacCapabilityWord).value_or(kDACModeWord64);
  dacConfigSettings_.settings.oversamplingRatio = plan_.oversamplingRatio;
  aoDividerSettings_.settings.filterDelay = plan_.filterDelayWord();
  // Half the interpolation factor, but at least 2. A factor of 16 gives 8, while 1, 2 or 3 would
  // give 0 or 1 and are raised to 2.
  aoDividerSettings_.settings.clockDivider = std::max(plan_.interpolationFactor / 2, kSmallestAODivider);

  tAOInterpolationFilter8311Settings& filter = aoInterpolationSettings_.settings;
  filter.enable = 1;
  filter.interpolationFactor = plan_.interpolationFactor;
  // Takes the plan's decimation delay, although the field has the same name as the divider's,
  // which takes filterDelayWord().
  filter.filterDelay = plan_.decimationDelayWord;

  const bool hasDivider = context_.caps->aoCaps->supervisorNames->divider.isPresent();
  tAIAOTimingArbitrator831xSettings& arbitrator = arbitratorSettings_.settings;
  // On a model without an output divider the interpolation filter takes its place as the primitive
  // that the arbitrator refers to.
  arbitrator.dividerPrimitiveID =
      hasDivider ? aoDividerSettings_.getSettingsID() : aoInterpolationSettings_.getSettingsID();
  arbitrator.maximumClockDivider = output.clockDivider.maximum;
  arbitrator.interpolationFactor = plan_.interpolationFactor;
  arbitrator.maximumInterpolation = output.maximumInterpolation;
  arbitrator.maximumDecimation = timing().aiTiming->maximumDecimation;
  arbitrator.discreteRatesOnly = discreteRatesOnly;
}

// Completes the arbitrator's record, to which the direction's own fill method has already added
// the divider's ID and the model's maxima.
void tClockManagerSubExpert831x::fillSharedRecords(const tTimebaseRouting& routing) {
  const tInterval rateLimits = getRateLimits();
  tAIAOTimingArbitrator831xSettings& arbitrator = arbitratorSettings_.settings;
  arbitrator.direction = mode_;
  // The DDS record gets no values in this class. The arbitrator carries the tuning word and refers
  // to the DDS by its ID.
  arbitrator.ddsPrimitiveID = ddsSettings_.getSettingsID();
  arbitrator.syncPulsePrimitiveID = syncPulseSettings_.getSettingsID();
  arbitrator.tuningWord = plan_.tuningWord;
  arbitrator.tuningFactor = timing().tuningFactor;
  arbitrator.clockDivider = plan_.clockDivider;
  arbitrator.oversamplingRatio = plan_.oversamplingRatio;
  arbitrator.decimationFactor = plan_.decimationFactor;
  arbitrator.sampleRate = plan_.sampleRate;
  arbitrator.minimumSampleRate = rateLimits.minimum;
  arbitrator.maximumSampleRate = rateLimits.maximum;
  arbitrator.externalTimebase = routing.externalTimebase;
  arbitrator.syncPulseSourceUserSet = routing.syncPulseSourceUserSet;
  arbitrator.referenceClockKind = referenceClockKind_;
  arbitrator.setTickCounts(plan_.timebaseFrequency);

  tSyncPulseSettings& syncPulse = syncPulseSettings_.settings;
  // The same delay as in the divider's record, for input and output alike.
  syncPulse.delay = plan_.filterDelayWord();
  syncPulse.sourceDevice = routing.syncPulseSourceDevice;
  syncPulse.fromOwnTerminal = routing.syncPulseFromOwnTerminal;

  // The PLL's record learns the kind here and not in resolveReferenceClock, so a changed reference
  // reaches it only with the next plan.
  pllSettings_.settings.referenceClockKind = referenceClockKind_;
}

// Goes through the whole list without an early exit. Each submit receives the same status, so
// those after a failure see the error.
void tClockManagerSubExpert831x::submitRecords(tStatus2& status) {
  const std::initializer_list<tSettingsRegistration*> records{
      &pllCalDACSettings_, &pllSettings_,       &arbitratorSettings_,      &ddsSettings_,
      &syncPulseSettings_, &aiDividerSettings_, &adcConfigSettings_,       &aiDecimationSettings_,
      &aoDividerSettings_, &dacConfigSettings_, &aoInterpolationSettings_,
  };
  for (tSettingsRegistration* record : records) record->submit(status);
}

// The timing experts do not watch the divider words, so a change to them has to show here.
bool tClockManagerSubExpert831x::isReconfigurationPending() const {
  if (reconfigurationPending_) return true;
  // The record holds the words that the last plan took over. An incomplete set reads as three
  // zeros on both sides: if the record holds zeros and the user sets only the first word, nothing
  // is pending, but once all three are set to 5, 6 and 7 the arrays differ.
  const tAIDivider831xSettings& divider = aiDividerSettings_.settings;
  return isInput() &&
         getDividerWords() != tDividerWords{divider.dividerWord1, divider.dividerWord2, divider.dividerWord3};
}

void tClockManagerSubExpert831x::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The route comes before the PLL that uses its clock, and the arbitrator comes last, after the
  // converters and filters. A reference of another kind gets no route operation.
  if (referenceClockKind_ == kReferenceClockPXIClk10) {
    referenceClockRoute_.addOperation(adder, kPrimitiveControlCommit, status);
  }
  addOperations(adder, kPrimitiveControlCommit, status, pllCalDACSettings_, pllSettings_, adcConfigSettings_,
                aiDecimationSettings_, dacConfigSettings_, aoInterpolationSettings_, arbitratorSettings_);
}

// Not the mirror of the commit list: the PLL lets go last.
void tClockManagerSubExpert831x::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The arbitrator goes first here, before the converters and filters, as it came after them in
  // the commit.
  addOperations(adder, kPrimitiveControlUncommit, status, arbitratorSettings_, aiDecimationSettings_,
                adcConfigSettings_, aoInterpolationSettings_, dacConfigSettings_, pllCalDACSettings_);
  // The same condition as in addCommitOperations. If the kind changed between the two calls, the
  // route's commit and uncommit would no longer pair up.
  if (referenceClockKind_ == kReferenceClockPXIClk10) {
    referenceClockRoute_.addOperation(adder, kPrimitiveControlUncommit, status);
  }
  pllSettings_.addOperation(adder, kPrimitiveControlUncommit, status);
}

void tClockManagerSubExpert831x::addStartOperations(iControlOperationAdder& adder, tStatus2& status) {
  // One start is enough for the DDS, the divider and the sync pulse too, since the arbitrator
  // programs them.
  arbitratorSettings_.addOperation(adder, kPrimitiveControlStart, status);
}

void tClockManagerSubExpert831x::addStopOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The interpolation filter has a stop step although addStartOperations gives it no start step.
  addOperations(adder, kPrimitiveControlStop, status, arbitratorSettings_, aoInterpolationSettings_);
}

void tClockManagerSubExpert831x::exportAttributes(iObjectWriter& writer, tStatus2& status) {
  attributes_.exportTo(writer, status);
}

// One way only: nothing in this class clears the flag again. It takes effect in getAttribute.
void tClockManagerSubExpert831x::hideAttributes(tStatus2& status) {
  if (status.isNotFatal()) hideUnsupportedAttributes_ = true;
}

tAttributeBase* tClockManagerSubExpert831x::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusUnsupportedSelector, status);
}

tAttributeBase* tClockManagerSubExpert831x::getAttribute(tAttributeID id, tStatus2& status) {
  tAttributeBase* attribute = attributes_.find(id, status);
  const bool isDividerWord =
      attribute == &aiDividerWord1 || attribute == &aiDividerWord2 || attribute == &aiDividerWord3;
  // The words stay visible on a model without them until hideAttributes has been called. After
  // that a lookup gives null.
  if (isDividerWord && hideUnsupportedAttributes_ && !hasDividerWords()) return nullptr;
  // Word 3 depends on the sample rate and on a channel count that can change behind the pointer,
  // so it is worked out anew at each lookup.
  if (attribute == &aiDividerWord3) refreshDividerWord3(status);
  return attribute;
}

bool tClockManagerSubExpert831x::hasDividerWords() const {
  return context_.caps->aiCaps->dataTransfer->transferFeatures.dividerWords;
}

// The words count only as a set: all from the user or all from an expert, and the first not zero.
tClockManagerSubExpert831x::tDividerWords tClockManagerSubExpert831x::getDividerWords() const {
  const bool chosen = aiDividerWord1.isUserSet() || aiDividerWord1.isCoerced();
  // The states must be equal, not merely both chosen: two words from the user and a third that was
  // coerced give three zeros, which stand for no words.
  const bool together = aiDividerWord2.state == aiDividerWord1.state && aiDividerWord3.state == aiDividerWord1.state;
  if (!hasDividerWords() || !chosen || !together || aiDividerWord1.actualValue == 0) return {};
  return {aiDividerWord1.actualValue, aiDividerWord2.actualValue, aiDividerWord3.actualValue};
}

void tClockManagerSubExpert831x::refreshDividerWord3(tStatus2& status) {
  // A rate of zero has no period to convert, and a word that is neither default nor coerced is the
  // user's and stays.
  if (plan_.sampleRate == 0.0 || !(aiDividerWord3.isDefault() || aiDividerWord3.isCoerced())) return;
  const uint32_t channelCount = taskChannelCount_ ? *taskChannelCount_ : 0;
  // Multiplies before the cast drops the fraction. At 48000 S/s a period is about 208.33 units, so
  // four channels give 833, where truncating each period first would give 832. Without a channel
  // count the word is 0.
  const auto word = static_cast<uint32_t>(1.0 / plan_.sampleRate / kDividerWord3UnitSeconds * channelCount);
  coerceIfChanged(aiDividerWord3, word, status);
}

}  // namespace nKVSIGX100
