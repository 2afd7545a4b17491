/*
 * Wraps one channel expert, input or output, with the bench it needs, so that a test can set
 * attributes, run the expert's checks and compare errors. Construction initializes the expert and
 * registers it with the bench's broker. addScale then puts a linear scale in front of it, and
 * attribute lookups go through that scale from there on. The helpers report their own failures as
 * test expectations, while verify hands its status back so that refusals can be tested.
 */
#pragma once

#include <optional>
#include <vector>

#include "kvacqfu/attributeAccess.h"
#include "kvacqfu/task/tLinearScaleExpert.h"
#include "kvobmu/tObjectStream.h"
#include "kvsigx/channel/tAIChannelExpert.h"
#include "kvsigx/channel/tAOChannelExpert831x.h"
#include "tests/support/tExpertBench.h"

namespace nKVSIGX100 {

using tSettings = std::vector<std::pair<tAttributeID, nKVEXL200::tAnyAttributeValue>>;

// This overload and the next hide that the input expert takes one argument more, so the
// constructor below can call either without knowing the type.
inline void initializeChannel(tAIChannelExpert& expert, const tDeviceContext& context, std::u16string_view physicalName,
                              tStatus2& status) {
  expert.initialize(context, nullptr, u"probe", tPhysicalChannelConfiguration(physicalName), 0, status);
}

inline void initializeChannel(tAOChannelExpert831x& expert, const tDeviceContext& context,
                              std::u16string_view physicalName, tStatus2& status) {
  expert.initialize(context, nullptr, u"probe", tPhysicalChannelConfiguration(physicalName), status);
}

// The expert of a channel named "probe", on a bench of its own. Attributes are reached as the user reaches them.
template <class Expert>
class tTestChannel {
 public:
  static constexpr bool kIsInput = std::same_as<Expert, tAIChannelExpert>;

  explicit tTestChannel(std::string_view model, std::u16string_view physicalName = kIsInput ? u"ai0" : u"ao0")
      : bench(model) {
    tStatus2 status;
    initializeChannel(expert, bench.context, physicalName, status);
    EXPECT_OK(status);
    bench.broker.setChannelExpert(u"probe", &expert);
  }

  void addScale(double slope, double offset, std::u16string_view name = {}) {
    tStatus2 status;
    // The scale is given the channel expert to sit on, so the expert must be initialized first,
    // which the constructor has done.
    scale_.emplace(slope, offset, name).initialize(u"probe", &bench.broker, &expert, status);
    EXPECT_OK(status);
    bench.broker.setChannelExpert(u"probe", &*scale_);
  }

  // With a scale in place the scale is asked, so a test sees what the scale makes of an attribute
  // and not the expert's own view.
  tAttributeBase* find(tAttributeID id) {
    tStatus2 status;
    tAttributeBase* attribute = scale_ ? scale_->getAttribute(id, status) : expert.getAttribute(id, status);
    EXPECT_OK(status);
    return attribute;
  }

  void set(const tSettings& settings) {
    tStatus2 status;
    for (const auto& [id, value] : settings) nKVEXL200::writeAttribute(*find(id), value, status);
    EXPECT_OK(status);
  }

  template <class T = double>
  T get(tAttributeID id) {
    // T must be the type the attribute really holds, since std::get does not convert: a uint32_t
    // attribute read as double throws.
    tStatus2 status;
    return std::get<T>(nKVEXL200::readAttribute(*find(id), status));
  }

  tStatus2 verify(uint32_t byteOffset = 0) {
    tStatus2 status;
    // The branch is taken at compile time, so neither expert needs the method of the other.
    if constexpr (kIsInput) {
      expert.verifyExcitation(7, byteOffset, nullptr, status);
    } else {
      expert.configureOutput(7, byteOffset, status);
    }
    return status;
  }

  // Twice, because an error must not vanish by verifying again.
  void expectRefusal(int32_t code, std::string_view report) {
    for (int round = 0; round < 2; ++round) {
      const tStatus2 status = verify();
      EXPECT_STATUS(status, code);
      EXPECT_EQ(reportOf(status), report);
    }
  }

  double scale(double value, tScaleDirection direction, bool coerce, tStatus2& status) {
    return expert.scale(value, tScaleSelector::kUpperEnd, direction, coerce, nullptr, status);
  }

  // An import refuses another attribute's entry, so this passes only for exactly these attributes in this order.
  void expectExportOrder(const std::vector<tAttributeID>& ids) {
    tStatus2 status;
    nKVOBM100::tObjectStream stream;
    expert.exportAttributes(stream, status);
    for (const tAttributeID id : ids) find(id)->importUserDesiredValue(stream, status);
    EXPECT_OK(status);
    // Catches an entry too many at the end, which the imports above would not notice.
    EXPECT_TRUE(stream.atEnd());
  }

  tExpertBench bench;
  Expert expert;

 private:
  // Declared last and so destroyed first, because it was given pointers to the broker and the
  // expert.
  std::optional<nKVEXL200::tLinearScaleExpert> scale_;
};

using tTestInput = tTestChannel<tAIChannelExpert>;
using tTestOutput = tTestChannel<tAOChannelExpert831x>;

}  // namespace nKVSIGX100
