#pragma once

// The entries of a calibration context (a request, a measurement step or a storage step) and their values.
// A context also holds task attributes under their own ids: the channel type, measurement type, coupling, gain, limits
// and range ends, sample rate and sample count, and the four front-end switches kAttributeSwitch2A0D, 2A0E, 2FB9, 29FC.

#include <cstdint>

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/attributeValues.h"
#include "kvacqfu/calibration/calibrationModes.h"

// In every kind of context.
inline constexpr tAttributeID kContextChannels = 6389;        // text: "ai3", "ao0", or a run such as "ai0:7"
inline constexpr tAttributeID kContextReferenceValue = 8960;  // f64: volts, or hertz for the timebase

// Requests.
inline constexpr tAttributeID kContextCalibrationType = 10757;    // a kCalibrationType
inline constexpr tAttributeID kContextAdjustmentKind = 8962;      // a kAdjustmentKind
inline constexpr tAttributeID kContextAOReferenceValues = 10724;  // four f64

// Measurement steps.
inline constexpr tAttributeID kContextItemKind = 10757;         // i32: a kItemKind, which pairs a step with its storage
inline constexpr tAttributeID kContextMeasurementKind = 10747;  // i32: a kMeasurementKind
inline constexpr tAttributeID kContextDataSupplier = 10749;     // class name
inline constexpr tAttributeID kContextDataProcessors = 10763;   // class names, in order
inline constexpr tAttributeID kContextTaskFacade = 10764;       // class name
inline constexpr tAttributeID kContextMeasurementOption = 12221;  // u32: 1 in every step of the 8347 group

// Storage steps, which also carry kContextItemKind.
inline constexpr tAttributeID kContextStorageRecordClass = 10717;     // i32: a kStorageRecordClass
inline constexpr tAttributeID kContextFirstStorageStrategy = 10751;   // class name
inline constexpr tAttributeID kContextSecondStorageStrategy = 10752;  // class name
inline constexpr tAttributeID kContextStorageCoefficients = 10754;    // f64 list
inline constexpr tAttributeID kContextStorageItemClass = 10755;       // i32: a kStorageItemClass
inline constexpr tAttributeID kContextStringSelector = 10719;         // i32: one of the three string kItemSelectors

// Entries that name a stored item by their presence alone.
inline constexpr tAttributeID kContextSelfCalibrationDate = 6242;
inline constexpr tAttributeID kContextSelfCalibrationTemperature = 6244;
inline constexpr tAttributeID kContextExternalCalibrationDate = 6245;
inline constexpr tAttributeID kContextExternalCalibrationTemperature = 6247;
inline constexpr tAttributeID kContextReferenceValues = 10718;

// What a request asks for.
inline constexpr int32_t kCalibrationTypeSelf = 14734;
inline constexpr int32_t kCalibrationTypeScaling = 14735;       // the additional storage step of the 8347 group
inline constexpr int32_t kCalibrationTypeVerification = 14748;  // measures the references after an adjustment
inline constexpr int32_t kCalibrationTypeExternalAdjustment = 14830;
inline constexpr int32_t kCalibrationTypeDCOffset = 14841;

inline constexpr int32_t kAdjustmentKindAI = 15850;
inline constexpr int32_t kAdjustmentKindAO = 15851;
inline constexpr int32_t kAdjustmentKindTimebase = 15852;
inline constexpr int32_t kAdjustmentKindAIGainAndCoupling = 15949;  // the 8347 group: one gain and coupling at a time

// The calibration constant that a step measures or stores.
inline constexpr int32_t kItemKindOffset = 14744;
inline constexpr int32_t kItemKindGain = 14745;
inline constexpr int32_t kItemKindReference = 14748;
inline constexpr int32_t kItemKindDCOffset = 14841;  // Lumabox
inline constexpr int32_t kItemKindDCGain = 15953;    // the 8347 group

// The stored items that are no calibration constant.
inline constexpr int32_t kItemSelectorDate = 14687;
inline constexpr int32_t kItemSelectorTemperature = 14688;
inline constexpr int32_t kItemSelectorReferenceValues = 14689;
inline constexpr int32_t kItemSelectorUserString = 14690;
inline constexpr int32_t kItemSelectorVendorSignature = 14691;
inline constexpr int32_t kItemSelectorPassword = 14692;

inline constexpr int32_t kMeasurementKindGain = 14741;  // also of references
inline constexpr int32_t kMeasurementKindOffset = 14742;

inline constexpr int32_t kStorageRecordClassGain = 14684;
inline constexpr int32_t kStorageRecordClassOffset = 14685;  // also of references

inline constexpr int32_t kStorageItemClassGain = 14701;
inline constexpr int32_t kStorageItemClassOffset = 14702;
inline constexpr int32_t kStorageItemClassReference = 14703;

// What the four item operations of a calibration storage do. The two loads behave alike.
enum tAccessKind : uint32_t {
  kAccessStoreWriteThrough = 0,
  kAccessLoad = 1,
  kAccessLoadKind2 = 2,
  kAccessStoreCached = 3,
};
