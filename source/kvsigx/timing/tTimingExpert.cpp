#include "kvsigx/timing/tTimingExpert.h"

#include "kvdcfgu/tDHWConfiguration.h"
#include "kvsigcaps/tCapsList.h"
#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVPATHR000;

namespace {

// The USB devices export no signal, and have no sync pulse and no timebase input.
constexpr std::array kHiddenOnUSB{kAttributeExportedStartTriggerTerminals,
                                  kAttributeExportedStartTriggerPolarity,
                                  kAttributeExportedSampleClockTerminals,
                                  kAttributeExportedSampleClockPolarity,
                                  kAttributeSampleClockTimebaseActiveEdge,
                                  kAttributeExportedSampleClockTimebaseTerminals,
                                  kAttributeExportedDividedSampleClockTimebaseTerminals,
                                  kAttributeExportedSyncPulseTerminals,
                                  kAttributeSyncPulseSource,
                                  kAttributeSyncPulseMinimumDelay,
                                  kAttributeSyncPulseDelay};

// Null, without an error, for a product that this library does not know or that has no clocks.
const nKVSIGR100::tTimingCaps* findTimingCaps(const tGUID& device, tStatus2& status) {
  const uint32_t productID = readStorageU32Property(nKVDCFG100::openDeviceStorage(device, status),
                                                    nKVDCFG100::kStoragePropertyProductID, status.code());
  if (status.isFatal()) return nullptr;
  tStatus2 dropped;
  const tDeviceCaps* caps = nKVSIGR100::getCapsByProductID(productID, dropped);
  return caps ? caps->timingCaps : nullptr;
}

}  // namespace

tObject* tTimingExpert::unsupportedOperation0(void*, void*, tStatus2& status) {
  return refuse(kStatusNotImplemented, status);
}

tObject* tTimingExpert::unsupportedOperation1(void*, void*, tStatus2& status) {
  return refuse(kStatusNotImplemented, status);
}

tObject* tTimingExpert::unsupportedOperation3(void*, tStatus2& status) { return refuse(kStatusNotImplemented, status); }

tObject* tTimingExpert::unsupportedOperation4(void*, tStatus2& status) { return refuse(kStatusNotImplemented, status); }

tAttributeBase* tTimingExpert::getAttribute(tAttributeID id, tStatus2& status) {
  return hideUnsupportedAttributes_ && isHidden(id) ? nullptr : attributes_.find(id, status);
}

bool tTimingExpert::isHidden(tAttributeID id) const {
  if (id == userModeTimingOption1.id || id == userModeTimingOption2.id) {
    return context_.environmentCapability != nKVSMV100::kEnvironmentCapabilityUserMode;
  }
  return isUSB() && std::ranges::count(kHiddenOnUSB, id) != 0;
}

void tTimingExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) { attributes_.exportTo(writer, status); }

void tTimingExpert::initialize(const tDeviceContext& context, tStatus2& status) {
  if (!require(context.caps && context.caps->timingCaps && context.terminalUtilities, kStatusNullArgument, status)) {
    return;
  }
  context_ = context;
  timebaseRoute_.create(context, {.source = sampleClockTimebaseSource.id, .errorOnIdenticalTerminals = true}, status);
  syncPulseRoute_.create(context, {.source = syncPulseSource.id, .errorOnIdenticalTerminals = false}, status);
  timebaseExportRoute_.create(
      context, {.destination = exportedSampleClockTimebaseTerminals.id, .errorOnIdenticalTerminals = true}, status);
  dividedTimebaseExportRoute_.create(
      context, {.destination = exportedDividedSampleClockTimebaseTerminals.id, .errorOnIdenticalTerminals = true},
      status);
  syncPulseExportRoute_.create(context, {.destination = exportedSyncPulseTerminals.id}, status);
  attributes_.setOwner(context.broker, status);
}

void tTimingExpert::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  addOperations(adder, kPrimitiveControlCommit, status, timebaseExportRoute_, dividedTimebaseExportRoute_,
                syncPulseExportRoute_, timebaseRoute_, syncPulseRoute_);
}

void tTimingExpert::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  addOperations(adder, kPrimitiveControlUncommit, status, syncPulseRoute_, timebaseRoute_, syncPulseExportRoute_,
                dividedTimebaseExportRoute_, timebaseExportRoute_);
}

void tTimingExpert::verifySampleTimingType(int32_t code, tStatus2& status) {
  if (!sampleTimingType.isUserSet() || sampleTimingType.getValue(status) == kSampleTimingTypeSampleClock) return;
  raise(status, code,
        tAttributeReport()
            .addDeviceItem(context_.deviceGUID)
            .addPropertyIDItem(kTagProperty, sampleTimingType.id)
            .addEnumItem(kTagValue, sampleTimingType.id, sampleTimingType.actualValue)
            .addEnumItem(kTagAllowedValues, sampleTimingType.id, kSampleTimingTypeSampleClock));
}

void tTimingExpert::resolveSignalTerminals(tStatus2& status) {
  publishTerminal(syncPulseTerminal, kTerminalSyncPulse, status);
}

void tTimingExpert::publishTerminal(tStringAttribute& attribute, std::string_view terminal, tStatus2& status) const {
  tCaseInsensitiveBasicString qualified;
  context_.terminalUtilities->qualifyTerminalName(terminal, context_.deviceGUID, qualified, status);
  attribute.setActualValue(qualified, status);
}

void tTimingExpert::configureSampleClockTimebase(tStatus2& status) {
  normalizeClockSource(sampleClockTimebaseSource, kTerminalSampleClockTimebase, status);
  normalizeClockSource(sampleClockSource, kTerminalSampleClock, status);
  // The sync pulse has a say in which timebase is allowed, and in whether it counts as external.
  if (!syncPulseSource.applied) sampleClockTimebaseSource.applied = false;
  if (!sampleClockTimebaseSource.applied) routeTimebase(status);
  checkReferenceClockConflict(status);
  if (!syncPulseSource.applied) routeSyncPulse(status);
}

void tTimingExpert::normalizeClockSource(tStringAttribute& source, std::string_view onboardTerminal,
                                         tStatus2& status) const {
  const tCaseInsensitiveBasicString& name = source.getValue(status);
  if (name.empty() || name == kTerminalOnboardClockW || name == kTerminalNoneW) {
    publishTerminal(source, onboardTerminal, status);
  }
}

void tTimingExpert::routeTimebase(tStatus2& status) {
  tGUID supplier;
  tString terminal;
  context_.terminalUtilities->resolveTerminal(sampleClockTimebaseSource.getValue(status), context_.deviceGUID, supplier,
                                              terminal, status);
  if (status.isFatal()) return;

  clocksNeedReconfiguration_ = true;
  routing_.sourceDeviceAITimingWord = 1;
  routing_.sourceDeviceDecimationWord = 1;
  if (isSameDevice(supplier, context_.deviceGUID)) {
    setOwnTimebaseSource(terminal, status);
  } else {
    setForeignTimebaseSource(supplier, terminal, status);
  }
  timebaseRoute_->setDestination(context_.deviceGUID, kTerminalSampleClockTimebase, status);
  timebaseRoute_->compile(status);
  markApplied(status, sampleClockTimebaseSource);
}

void tTimingExpert::setOwnTimebaseSource(std::string_view terminal, tStatus2& status) {
  const bool onboard = isSameTerminalName(terminal, kTerminalSampleClockTimebase);
  const bool synchronized = syncPulseSource.isUserSet();
  const bool is834x = context_.caps->family == nKVSIGR100::kFamily834x;
  if (!require(onboard || !synchronized || !is834x, kStatusTimebaseSourceNotAllowed, status)) return;
  timebaseRoute_->setSource(context_.deviceGUID, onboard ? kTerminalOnboardClock : terminal, status);
  preferStarLines(false, status);
  routing_.externalTimebase = !onboard || (synchronized && !followsReferenceClock_ && !is834x);
}

void tTimingExpert::setForeignTimebaseSource(const tGUID& supplier, std::string_view terminal, tStatus2& status) {
  const nKVSIGR100::tTimingCaps* theirs = findTimingCaps(supplier, status);
  const bool divided =
      theirs && theirs->timingFeatures.hasDividedTimebase && !timingCaps().timingFeatures.takesTimebaseDirectly;
  timebaseRoute_->setSource(supplier, divided ? kTerminalDividedSampleClockTimebase : terminal, status);
  const nKVSIGR100::tBus bus = context_.caps->bus;
  preferStarLines(bus == nKVSIGR100::kBusPXI || bus == nKVSIGR100::kBusPXIExpress, status);

  routing_.externalTimebase = true;
  if (theirs && theirs->aiTiming) routing_.sourceDeviceAITimingWord = theirs->aiTiming->maximumDecimation;
  if (theirs && theirs->aoTiming) routing_.sourceDeviceDecimationWord = theirs->aoTiming->maximumInterpolation;
}

// A route keeps its preference from one source to the next.
void tTimingExpert::preferStarLines(bool preferred, tStatus2& status) {
  if (!preferred && !prefersStarLines_) return;
  timebaseRoute_->setPreferredTriggerGroupName(preferred ? kTriggerGroupStar : kTriggerGroupAny, status);
  if (status.isNotFatal()) prefersStarLines_ = preferred;
}

void tTimingExpert::checkReferenceClockConflict(tStatus2& status) {
  if (!followsReferenceClock_ || !sampleClockTimebaseSource.isUserSet()) return;
  raise(status, kStatusTimebaseConflictsWithRefClock,
        tAttributeReport()
            .addProperty(sampleClockTimebaseSource.id, sampleClockTimebaseSource.actualValue)
            .addProperty(kAttributeReferenceClockSource, kTerminalPXIClk10W));
}

void tTimingExpert::routeSyncPulse(tStatus2& status) {
  tGUID driver = context_.deviceGUID;
  tString terminal;
  const tCaseInsensitiveBasicString& name = syncPulseSource.getValue(status);
  if (!name.empty()) context_.terminalUtilities->resolveTerminal(name, context_.deviceGUID, driver, terminal, status);
  if (status.isFatal()) return;

  const bool own = isSameDevice(driver, context_.deviceGUID);
  if (name.empty() || (own && isSameTerminalName(terminal, kTerminalNone))) {
    syncPulseRoute_.release(status);
  } else {
    syncPulseRoute_.connect({driver, terminal}, kTerminalSyncPulse, status);
  }
  routing_.syncPulseSourceUserSet = syncPulseSource.isUserSet();
  routing_.syncPulseFromOwnTerminal = own && isSameTerminalName(terminal, kTerminalSyncPulse);
  routing_.syncPulseSourceDevice = driver;
  markApplied(status, syncPulseSource);
}

void tTimingExpert::configureTimebaseExports(tStatus2& status) {
  configureSignalExport(exportedSampleClockTimebaseTerminals, kTerminalSampleClockTimebase, timebaseExportRoute_,
                        nullptr, status);
  if (timingCaps().timingFeatures.hasDividedTimebase) {
    configureSignalExport(exportedDividedSampleClockTimebaseTerminals, kTerminalDividedSampleClockTimebase,
                          dividedTimebaseExportRoute_, nullptr, status);
  }
  configureSignalExport(exportedSyncPulseTerminals, kTerminalSyncPulse, syncPulseExportRoute_, nullptr, status);
}

void tTimingExpert::configureSignalExport(tStringListAttribute& terminals, std::string_view signal, tExpertRoute& route,
                                          tPolarityAttribute* polarity, tStatus2& status) const {
  if (status.isFatal() || (terminals.applied && (!polarity || polarity->applied))) return;
  tStringList destinations;
  for (const tCaseInsensitiveBasicString& name : terminals.getValue(status)) {
    if (name.empty()) continue;
    tCaseInsensitiveBasicString qualified;
    context_.terminalUtilities->qualifyTerminalName(name.view(), context_.deviceGUID, qualified, status);
    destinations.push_back(std::move(qualified));
  }
  checkAllocation(destinations, status);
  terminals.setActualValue(destinations, status);

  const bool inverted = polarity && polarity->desiredValue == kPolarityInverted;
  route->setSignalModifiers(inverted ? kSignalModifierInvert : kSignalModifierNone, status);
  route->setSource(context_.deviceGUID, signal, status);
  route->setDestinations(std::span<const tCaseInsensitiveBasicString>(destinations), status);
  route->compile(status);
  markApplied(status, terminals);
  if (polarity) markApplied(status, *polarity);
}

}  // namespace nKVSIGX100
