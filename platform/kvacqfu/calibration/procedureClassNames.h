#pragma once

// The classes of the framework's generic calibration procedure, under the names that step records carry.

namespace nKVTRMP100 {

// Created by name, so narrow like every name in the class registry.
inline constexpr const char* kCalibrationManagerClass = "nKVTRMP100::tCalibrationManager";
inline constexpr const char* kCalibrationManagerWithReferenceVoltageClass =
    "nKVTRMP100::tCalibrationManagerWithReferenceVoltage";

// kCalibrationPropertyDataCollectorClass
inline constexpr const char16_t* kDataCollector = u"nKVTRMP100::tDataCollector";

// kContextTaskFacade
inline constexpr const char16_t* kAITaskFacade = u"nKVTRMP100::tAITaskFacade";

// kContextDataSupplier. The first measures; the other two supply the step's kContextReferenceValue.
inline constexpr const char16_t* kAIDataSupplier = u"nKVTRMP100::tAIDataSupplier";
inline constexpr const char16_t* kCalInputDataSupplier = u"nKVTRMP100::tCalInputDataSupplier";
inline constexpr const char16_t* kCalUserMeasuredInputDataSupplier = u"nKVTRMP100::tCalUserMeasuredInputDataSupplier";

// kContextDataProcessors. The spelling of the first is the framework's.
inline constexpr const char16_t* kChannelSeparatingProcessor = u"nKVTRMP100::tChannelSeperatingDataProcessor";
inline constexpr const char16_t* kAveragingProcessor = u"nKVTRMP100::tAveragingDataProcessor";
inline constexpr const char16_t* kACEstimatorProcessor = u"nKVTRMP100::tACEstimatorDataProcessor";
inline constexpr const char16_t* kACDCEstimatorProcessor = u"nKVTRMP100::tACDCEstimatorDataProcessor";
inline constexpr const char16_t* kDataDuplicatorProcessor = u"nKVTRMP100::tDataDuplicatorDataProcessor";

// kContextFirstStorageStrategy and kContextSecondStorageStrategy
inline constexpr const char16_t* kBaseScalingStrategy = u"nKVTRMP100::tBaseScalingStorageStrategy";
inline constexpr const char16_t* kPassThroughFormattingStrategy = u"nKVTRMP100::tPassThroughFormattingStorageStrategy";
inline constexpr const char16_t* kDivideActualByMeasuredStrategy =
    u"nKVTRMP100::tDivideActualByMeasuredStorageStrategy";
inline constexpr const char16_t* kRemoveOffsetFromMeasuredStrategy =
    u"nKVTRMP100::tRemoveOffsetFromMeasuredStorageStrategy";
inline constexpr const char16_t* kLinearMeasuredVsCodesStrategy = u"nKVTRMP100::tLinearMeasuredVsCodesStorageStrategy";

}  // namespace nKVTRMP100
