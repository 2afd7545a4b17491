#pragma once

#include "kvacqfu/experts/iTimingExpert.h"
#include "kvsigx/support/iClockManagerSubExpert.h"
#include "kvsigx/support/tAttributeTable.h"
#include "kvsigx/support/tExpertRoute.h"

namespace nKVSIGX100 {

// The timing attributes of every task, and the routes of its timebase and sync pulse. The input and output timing
// experts derive from it and call its steps. Only attribute lookup and export may be used before initialize has
// succeeded.
class tTimingExpert : public virtual nKVEXL200::iTimingExpert {
  KV_CLASS(nKVSIGX100::tTimingExpert, iTimingExpert);
  using tPolarityAttribute = tAttributeEnum<nKVACQA100::tPolarity>;

  tObject* unsupportedOperation0(void* first, void* second, tStatus2& status) override;
  tObject* unsupportedOperation1(void* first, void* second, tStatus2& status) override;
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;
  tObject* unsupportedOperation3(void* argument, tStatus2& status) override;
  tObject* unsupportedOperation4(void* argument, tStatus2& status) override;
  // Hidden attributes are saved too.
  void exportAttributes(iObjectWriter& writer, tStatus2& status) override;

  // Writes the qualified names of the task's signals into the attributes that publish them.
  virtual void resolveSignalTerminals(tStatus2& status);

  virtual void addCommitOperations(iControlOperationAdder& adder, tStatus2& status);
  virtual void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status);

  // Of the last verification.
  bool hasExternalTimebase() const { return routing_.externalTimebase; }

  tAttributeEnum<nKVACQA100::tAcquisitionType> acquisitionType{kAttributeAcquisitionType};
  tAttribute<uint64_t> samplesPerChannel{kAttributeSamplesPerChannel};
  tAttributeEnum<nKVACQA100::tSampleTimingType> sampleTimingType{kAttributeSampleTimingType};
  tAttribute<double> sampleRate{kAttributeSampleRate};
  tStringAttribute sampleClockSource{kAttributeSampleClockSource};
  tAttribute<double> sampleClockMaximumRate{kAttributeSampleClockMaximumRate};
  tStringAttribute sampleClockTimebaseSource{kAttributeSampleClockTimebaseSource};
  tAttribute<double> sampleClockTimebaseRate{kAttributeSampleClockTimebaseRate};
  tStringListAttribute exportedStartTriggerTerminals{kAttributeExportedStartTriggerTerminals};
  tPolarityAttribute exportedStartTriggerPolarity{kAttributeExportedStartTriggerPolarity};
  tStringListAttribute exportedSampleClockTerminals{kAttributeExportedSampleClockTerminals};
  tPolarityAttribute exportedSampleClockPolarity{kAttributeExportedSampleClockPolarity};
  tStringListAttribute exportedSampleClockTimebaseTerminals{kAttributeExportedSampleClockTimebaseTerminals};
  tStringListAttribute exportedDividedSampleClockTimebaseTerminals{
      kAttributeExportedDividedSampleClockTimebaseTerminals};
  tAttributeEnum<nKVACQA100::tEdge> sampleClockActiveEdge{kAttributeSampleClockActiveEdge};
  tAttributeEnum<nKVACQA100::tEdge> sampleClockTimebaseActiveEdge{kAttributeSampleClockTimebaseActiveEdge};
  tStringAttribute syncPulseSource{kAttributeSyncPulseSource};
  tAttribute<double> syncPulseMinimumDelay{kAttributeSyncPulseMinimumDelay};
  tAttribute<double> syncPulseDelay{kAttributeSyncPulseDelay};
  tStringListAttribute exportedSyncPulseTerminals{kAttributeExportedSyncPulseTerminals};
  tStringAttribute startTriggerTerminal{kAttributeStartTriggerTerminal};
  tStringAttribute syncPulseTerminal{kAttributeSyncPulseTerminal};
  tStringAttribute sampleClockTerminal{kAttributeSampleClockTerminal};
  tAttribute<uint64_t> aiBufferSizeMultiple{kAttributeAIBufferSizeMultiple};
  tAttribute<uint64_t> aoBufferSizeMultiple{kAttributeAOBufferSizeMultiple};
  tAttribute<uint32_t> userModeTimingOption1{kAttributeUserModeTimingOption1};
  tAttribute<uint32_t> userModeTimingOption2{kAttributeUserModeTimingOption2};

 protected:
  // A model without timing capabilities gives kStatusNullArgument.
  void initialize(const tDeviceContext& context, tStatus2& status);

  // Raises `code` for a user's choice other than a sample clock.
  void verifySampleTimingType(int32_t code, tStatus2& status);
  // Each of these three routes only what changed since it last succeeded.
  void configureSampleClockTimebase(tStatus2& status);
  void configureTimebaseExports(tStatus2& status);
  void configureSignalExport(tStringListAttribute& terminals, std::string_view signal, tExpertRoute& route,
                             tPolarityAttribute* polarity, tStatus2& status) const;

  // The qualified name of one of the device's terminals becomes the attribute's actual value.
  void publishTerminal(tStringAttribute& attribute, std::string_view terminal, tStatus2& status) const;

  bool isUSB() const { return context_.caps->isUSB(); }
  const nKVSIGR100::tTimingCaps& timingCaps() const { return *context_.caps->timingCaps; }

  tDeviceContext context_;
  // Set once the range initializers have reached every attribute.
  bool hideUnsupportedAttributes_ = false;
  tTimebaseRouting routing_;
  bool followsReferenceClock_ = false;
  // An input of the clock plan other than its four attributes has changed. Only a successful plan clears it.
  bool clocksNeedReconfiguration_ = true;

 private:
  bool isHidden(tAttributeID id) const;
  void normalizeClockSource(tStringAttribute& source, std::string_view onboardTerminal, tStatus2& status) const;
  void routeTimebase(tStatus2& status);
  void setOwnTimebaseSource(std::string_view terminal, tStatus2& status);
  void setForeignTimebaseSource(const tGUID& supplier, std::string_view terminal, tStatus2& status);
  void preferStarLines(bool preferred, tStatus2& status);
  void checkReferenceClockConflict(tStatus2& status);
  void routeSyncPulse(tStatus2& status);

  tExpertRoute timebaseExportRoute_;
  tExpertRoute dividedTimebaseExportRoute_;
  tExpertRoute syncPulseExportRoute_;
  tExpertRoute timebaseRoute_;
  tExpertRoute syncPulseRoute_;
  bool prefersStarLines_ = false;

  // clang-format off
  tAttributeTable attributes_{{
      &acquisitionType, &samplesPerChannel, &sampleTimingType, &sampleRate, &sampleClockSource, &sampleClockMaximumRate,
      &sampleClockTimebaseSource, &sampleClockTimebaseRate, &exportedStartTriggerTerminals,
      &exportedStartTriggerPolarity, &exportedSampleClockTerminals, &exportedSampleClockPolarity,
      &exportedSampleClockTimebaseTerminals, &exportedDividedSampleClockTimebaseTerminals, &sampleClockActiveEdge,
      &sampleClockTimebaseActiveEdge, &syncPulseSource, &syncPulseMinimumDelay, &syncPulseDelay,
      &exportedSyncPulseTerminals, &startTriggerTerminal, &syncPulseTerminal, &sampleClockTerminal,
      &aiBufferSizeMultiple, &aoBufferSizeMultiple, &userModeTimingOption1, &userModeTimingOption2}};
  // clang-format on
};

}  // namespace nKVSIGX100
