#include "kvacqfu/experts/expressions.h"

#include <algorithm>
#include <cmath>

namespace nKVSMVEL200 {
namespace {

// The number of codes on either side of zero.
int64_t halfScale(uint32_t sampleBytes) { return int64_t{1} << (8 * sampleBytes - 1); }

}  // namespace

void tDataSpecification::setStreamReference(uint32_t reference, tStatus2& status) {
  if (status.isNotFatal()) streamReference_ = reference;
}

void tDataSpecification::setByteOffset(uint32_t offset, tStatus2& status) {
  if (status.isNotFatal()) byteOffset_ = offset;
}

void tDataSpecification::setDataKind(tRawDataKind kind, tStatus2& status) {
  if (status.isNotFatal()) kind_ = kind;
}

bool tDataSpecification::liesWithin(size_t scanSize, tStatus2& status) const {
  return require(uint64_t{byteOffset_} + getSampleBytes() <= scanSize, kStatusValueOutOfRange, status);
}

void tLinearScale::setScalingValues(double gain, double offset, tStatus2& status) {
  if (status.isFatal()) return;
  gain_ = gain;
  offset_ = offset;
}

double tInputDataSpecification::evaluate(std::span<const uint8_t> scan, tStatus2& status) const {
  if (!liesWithin(scan.size(), status)) return 0.0;
  int64_t code = 0;
  for (uint32_t i = 0; i < getSampleBytes(); ++i) code |= int64_t{scan[getByteOffset() + i]} << (8 * i);
  const int64_t half = halfScale(getSampleBytes());
  return static_cast<double>(code < half ? code : code - 2 * half);
}

void tInputLinearScaleExpression::setInputPtr(const iInputExpression* input, tStatus2& status) {
  if (status.isNotFatal()) input_ = input;
}

double tInputLinearScaleExpression::evaluate(std::span<const uint8_t> scan, tStatus2& status) const {
  if (!require(input_ != nullptr, kStatusNullPointer, status)) return 0.0;
  const double raw = input_->evaluate(scan, status);
  return status.isFatal() ? 0.0 : apply(raw);
}

void tOutputDataSpecification::write(double value, std::span<uint8_t> scan, tStatus2& status) const {
  const double code = std::round(value);
  const auto half = static_cast<double>(halfScale(getSampleBytes()));
  if (!liesWithin(scan.size(), status) || !require(code >= -half && code < half, kStatusValueOutOfRange, status))
    return;
  const auto bits = static_cast<uint32_t>(static_cast<int32_t>(code));
  for (uint32_t i = 0; i < getSampleBytes(); ++i) scan[getByteOffset() + i] = static_cast<uint8_t>(bits >> (8 * i));
}

void tChainedOutputExpression::setOutputPtr(const iOutputExpression* output, tStatus2& status) {
  if (status.isNotFatal()) output_ = output;
}

void tChainedOutputExpression::passOn(double value, std::span<uint8_t> scan, tStatus2& status) const {
  if (require(output_ != nullptr, kStatusNullPointer, status)) output_->write(value, scan, status);
}

void tOutputLinearScaleExpression::write(double value, std::span<uint8_t> scan, tStatus2& status) const {
  passOn(apply(value), scan, status);
}

void tOutputLimitVerifyingExpression::setScaledLimits(double low, double high, tStatus2& status) {
  if (status.isNotFatal()) accepted_ = {low, high};
}

void tOutputLimitVerifyingExpression::setCoercedScaledLimits(double low, double high, tStatus2& status) {
  if (status.isNotFatal()) coerced_ = {low, high};
}

void tOutputLimitVerifyingExpression::write(double value, std::span<uint8_t> scan, tStatus2& status) const {
  if (!require(value >= accepted_.low && value <= accepted_.high, kStatusValueOutOfRange, status)) return;
  passOn(std::min(std::max(value, coerced_.low), coerced_.high), scan, status);
}

}  // namespace nKVSMVEL200
