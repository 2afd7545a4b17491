#pragma once

#include <span>

#include "kvcore.h"

// The chains that carry a channel's values between volts and the raw bytes of a scan. No link owns the next one; a
// chain that is not complete gives kStatusNullPointer.
namespace nKVSMVEL200 {

// Signed and little-endian.
enum class tRawDataKind : uint32_t { kI32 = 6, kI24 = 10 };

// Where a channel's raw sample lies.
class tDataSpecification {
 public:
  void setStreamReference(uint32_t reference, tStatus2& status);
  void setByteOffset(uint32_t offset, tStatus2& status);
  void setDataKind(tRawDataKind kind, tStatus2& status);

  uint32_t getByteOffset() const { return byteOffset_; }
  uint32_t getSampleBytes() const { return kind_ == tRawDataKind::kI24 ? 3 : 4; }

 protected:
  // kStatusValueOutOfRange when a scan of this size does not hold the sample.
  bool liesWithin(size_t scanSize, tStatus2& status) const;

 private:
  uint32_t streamReference_ = 0;
  uint32_t byteOffset_ = 0;
  tRawDataKind kind_ = tRawDataKind::kI32;
};

// value * gain + offset
class tLinearScale {
 public:
  void setScalingValues(double gain, double offset, tStatus2& status);

 protected:
  double apply(double value) const { return value * gain_ + offset_; }

 private:
  double gain_ = 1.0;
  double offset_ = 0.0;
};

class iInputExpression {
 public:
  virtual ~iInputExpression() = default;
  // The channel's value in one scan; 0 on an error.
  virtual double evaluate(std::span<const uint8_t> scan, tStatus2& status) const = 0;
};

class tInputDataSpecification : public iInputExpression, public tDataSpecification {
 public:
  double evaluate(std::span<const uint8_t> scan, tStatus2& status) const override;
};

class tInputLinearScaleExpression : public iInputExpression, public tLinearScale {
 public:
  void setInputPtr(const iInputExpression* input, tStatus2& status);
  double evaluate(std::span<const uint8_t> scan, tStatus2& status) const override;

 private:
  const iInputExpression* input_ = nullptr;
};

class iOutputExpression {
 public:
  virtual ~iOutputExpression() = default;
  // Puts the channel's value into one scan.
  virtual void write(double value, std::span<uint8_t> scan, tStatus2& status) const = 0;
};

// Rounds to the nearest code; kStatusValueOutOfRange for one that does not fit the sample.
class tOutputDataSpecification : public iOutputExpression, public tDataSpecification {
 public:
  void write(double value, std::span<uint8_t> scan, tStatus2& status) const override;
};

class tChainedOutputExpression : public iOutputExpression {
 public:
  void setOutputPtr(const iOutputExpression* output, tStatus2& status);

 protected:
  void passOn(double value, std::span<uint8_t> scan, tStatus2& status) const;

 private:
  const iOutputExpression* output_ = nullptr;
};

class tOutputLinearScaleExpression : public tChainedOutputExpression, public tLinearScale {
 public:
  void write(double value, std::span<uint8_t> scan, tStatus2& status) const override;
};

// Refuses a value outside the scaled limits with kStatusValueOutOfRange, and clamps the others to the coerced limits.
class tOutputLimitVerifyingExpression : public tChainedOutputExpression {
 public:
  void setScaledLimits(double low, double high, tStatus2& status);
  void setCoercedScaledLimits(double low, double high, tStatus2& status);
  void write(double value, std::span<uint8_t> scan, tStatus2& status) const override;

 private:
  struct tLimits {
    double low = 0.0;
    double high = 0.0;
  };

  tLimits accepted_;
  tLimits coerced_;
};

// Served by a channel expert, which keeps the expression.
class iInputProviderExpert : public virtual tObject {
  KV_INTERFACE(nKVSMVEL200::iInputProviderExpert, tObject);
  virtual const iInputExpression* getInputExpression(tStatus2& status) = 0;
};

class iOutputProviderExpert : public virtual tObject {
  KV_INTERFACE(nKVSMVEL200::iOutputProviderExpert, tObject);
  virtual const iOutputExpression* getOutputExpression() = 0;
};

}  // namespace nKVSMVEL200
