#pragma once

#include "kvsigcaps/tAICaps.h"
#include "kvsigcaps/table/inputChannels.h"
#include "kvsigcaps/table/variant.h"

namespace nKVSIGR100::nCapsTable {

inline constexpr tRateDelay kDecimatedDelays832x[] = {{6400, 32}, {12800, 33.675}, {25600, 35.35}, {102400, 38.7}};
inline constexpr tRateDelay kPlainDelays832x[] = {{102400, 38.7}};
inline constexpr tRateDelay kDecimatedDelays831x[] = {{1600, 32.48439},  {3200, 33.46886},  {6400, 35.4378},
                                                      {12800, 39.37538}, {25600, 48.25056}, {51200, 64},
                                                      {102400, 64.0359}, {204800, 64.2222}};
inline constexpr tRateDelay kPlainDelays831x[] = {{3200, 33.46886},  {6400, 35.68218},  {12800, 39.34646},
                                                  {25600, 48.25051}, {51200, 63.99881}, {102400, 64.0339},
                                                  {204800, 64.21822}};
inline constexpr tRateDelay kDecimatedDelays834x[] = {{200, 33.12},  {400, 33.24},  {800, 33.48},   {1600, 33.97},
                                                      {3200, 34.94}, {6400, 36.88}, {12800, 40.75}, {25600, 48.5}};
inline constexpr tRateDelay kPlainDelays834x[] = {{204800, 64}};
inline constexpr tRateDelay kDelays830x[] = {{102500, 39}};

inline constexpr tOversamplingCaps kOversampling832x{
    .filterConstants = {-1, 17920, 8960, 38.8, 77.6},
    .midRateLimit = kUpToMaximumRate,
    .boundaryRate = 51200,
    .lowRateFactor = 256,
    .midRateFactor = 128,
    .factorWord = 128,
    .maximumFactor = 256,
    .minimumFactor = 128,
    .delayConstant = 17920,
    .delayCount = 176000,
    .delaysWithLowRateDecimation = kDecimatedDelays832x,
    .delaysWithoutLowRateDecimation = kPlainDelays832x,
};

// The 831x and 834x families have the same converter behind different filters.
constexpr tOversamplingCaps threeBandOversampling(std::span<const tRateDelay> decimatedDelays,
                                                  std::span<const tRateDelay> plainDelays) {
  return {
      .filterConstants = {34831, 17920, 8960, 65, 65},
      .midRateLimit = 102400,
      .boundaryRate = 51200,
      .lowRateFactor = 256,
      .midRateFactor = 128,
      .highRateFactor = 64,
      .factorWord = 64,
      .maximumFactor = 256,
      .minimumFactor = 64,
      .delayConstant = 34831,
      .delayCount = 176073,
      .delaysWithLowRateDecimation = decimatedDelays,
      .delaysWithoutLowRateDecimation = plainDelays,
  };
}

inline constexpr tOversamplingCaps kOversampling831x = threeBandOversampling(kDecimatedDelays831x, kPlainDelays831x);
inline constexpr tOversamplingCaps kOversampling834x = threeBandOversampling(kDecimatedDelays834x, kPlainDelays834x);

inline constexpr tOversamplingCaps kOversampling830x{
    .filterConstants = {0, 17920, 8960, 65, 65},
    .midRateLimit = 102400,
    .boundaryRate = 51199.99952148646,
    .lowRateFactor = 512,
    .midRateFactor = 256,
    .factorWord = 256,
    .maximumFactor = 512,
    .minimumFactor = 256,
    .delayConstant = 34831,
    .delayCount = 176073,
    .delaysWithLowRateDecimation = kDelays830x,
    .delaysWithoutLowRateDecimation = kDelays830x,
};

inline constexpr tAIBufferCaps kSmallBuffer{.fifoSize = 1023};
inline constexpr tAIBufferCaps kMediumBuffer{.fifoSize = 2047, .packedSampleBytes = 3, .spareWord = 10134};
inline constexpr tAIBufferCaps kLargeBuffer{.fifoSize = 4095, .packedSampleBytes = 3};

inline constexpr tAIDataTransferCaps kTransfer832x{
    .dataTransferRangeInitializer = "nKVSIGX100::n832x::tAIDataTransferAttributeRangeInitializer",
};
inline constexpr tAIDataTransferCaps kTransfer832xXRA =
    with(kTransfer832x, &tAIDataTransferCaps::transferFeatures, {.customThreshold = true});
inline constexpr tAIDataTransferCaps kTransfer831x{
    .transferFeatures = {.customThreshold = true, .packedSamples = true, .dividerWords = true},
    .dataTransferRangeInitializer = "nKVSIGX100::n831x::tAIDataTransferAttributeRangeInitializer",
};
inline constexpr tAIDataTransferCaps kTransfer834x{
    .transferFeatures = {.customThreshold = true, .packedSamples = true},
    .dataTransferRangeInitializer = "nKVSIGX100::n834x4Gain::tAIDataTransferAttributeRangeInitializer",
};
inline constexpr tAIDataTransferCaps kTransfer830x{
    .dmaCapable = false,
    .dataTransferRangeInitializer = "nKVSIGX100::n8301::tAIDataTransferAttributeRangeInitializer",
};

inline constexpr tAISupervisorNames kAIPrimitives832x{
    .adcConfig = kPrimitiveADCConfig8322,
    .readPropertyRetriever = kPrimitiveOverload8322,
    .channelConfig = kPrimitiveAIChannelConfig8322,
    .eventGenerator = kPrimitiveAIEventGenerator,
    .controller = kPrimitiveAIController,
    .decimationFilter = kPrimitiveAIDecimationFilter,
    .analogHWTrigger = kPrimitiveAnalogHWTrigger8322,
};
inline constexpr tAISupervisorNames kAIPrimitives831x{
    .adcConfig = kPrimitiveADCConfig831x,
    .readPropertyRetriever = kPrimitiveAIReadPropertyRetriever,
    .channelConfig = kPrimitiveAIChannelConfig831x,
    .eventGenerator = kPrimitiveAIEventGenerator,
    .controller = kPrimitiveAIController,
    .divider = kPrimitiveAIDivider831x,
    .decimationFilter = kPrimitiveAIDecimationFilter,
    .analogHWTrigger = kPrimitiveAnalogHWTrigger831x,
};
inline constexpr tAISupervisorNames kAIPrimitives830x{
    .adcConfig = kPrimitiveConfluxADCConfig,
    .readPropertyRetriever = kPrimitiveConfluxAIReadPropertyRetriever,
    .channelConfig = kPrimitiveConfluxAIChannelConfig,
    .controller = kPrimitiveConfluxAIController,
    .divider = kPrimitiveConfluxAIDivider,
    .analogHWTrigger = kPrimitiveConfluxAnalogHWTrigger,
};

constexpr tAICaps input832x(const tAIChannelCaps& channels, const tAIDataTransferCaps& transfer) {
  return {.oversampling = &kOversampling832x,
          .channels = &channels,
          .buffer = &kSmallBuffer,
          .dataTransfer = &transfer,
          .supervisorNames = &kAIPrimitives832x};
}

constexpr tAICaps input831x(const tAIChannelCaps& channels, const tAIBufferCaps& buffer) {
  return {.oversampling = &kOversampling831x,
          .channels = &channels,
          .buffer = &buffer,
          .dataTransfer = &kTransfer831x,
          .supervisorNames = &kAIPrimitives831x};
}

constexpr tAICaps input834x(const tAIChannelCaps& channels) {
  return {.oversampling = &kOversampling834x,
          .channels = &channels,
          .buffer = &kLargeBuffer,
          .dataTransfer = &kTransfer834x,
          .supervisorNames = &kAIPrimitives831x};
}

constexpr tAICaps input830x(const tAIChannelCaps& channels) {
  return {.oversampling = &kOversampling830x,
          .channels = &channels,
          .buffer = &kSmallBuffer,
          .dataTransfer = &kTransfer830x,
          .supervisorNames = &kAIPrimitives830x};
}

inline constexpr tAICaps kAI8322 = input832x(kChannels8322, kTransfer832x);
inline constexpr tAICaps kAI8322XRA = input832x(kChannels8322, kTransfer832xXRA);
inline constexpr tAICaps kAI8324 = input832x(kChannels8324, kTransfer832x);
inline constexpr tAICaps kAI8324XRA = input832x(kChannels8324, kTransfer832xXRA);
inline constexpr tAICaps kAI8311 = input831x(kChannels8311, kMediumBuffer);
inline constexpr tAICaps kAI8311TEDS = input831x(kChannels8311TEDS, kMediumBuffer);
inline constexpr tAICaps kAI8312 = input831x(kChannels8312, kLargeBuffer);
inline constexpr tAICaps kAI8315 = input831x(kChannels8315, kLargeBuffer);
inline constexpr tAICaps kAI8342 = input834x(kChannels8342);
inline constexpr tAICaps kAI8345 = input834x(kChannels8345);
inline constexpr tAICaps kAI8346 = input834x(kChannels8346);
inline constexpr tAICaps kAI8347 = input834x(kChannels8347);
inline constexpr tAICaps kAI8348 = input834x(kChannels8348);
inline constexpr tAICaps kAI8349 = input834x(kChannels8349);
inline constexpr tAICaps kAI8301 = input830x(kChannels8301);
inline constexpr tAICaps kAI8302 = input830x(kChannels8302);

}  // namespace nKVSIGR100::nCapsTable
