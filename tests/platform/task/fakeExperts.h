/*
 * Supplies the classes through which a task reaches a device in the tests. tSupplier lists the
 * channels and names the expert class of each, tDevice turns the configuration into settings and
 * control operations, and tChannel holds the limits of one input. tDevice has to be initialized
 * first, since that stores the broker that its channels get and creates the transfer that verify
 * and the operation lists use. The order in which tDevice adds the operations of retriever and
 * transfer is the order that the task tests expect at the board.
 */
#pragma once

#include <list>

#include "kvacqfu/experts/iDeviceExpert.h"
#include "kvacqfu/tAttribute.h"
#include "kvdcfgu/tDHWConfiguration.h"
#include "kvsigr/settings/tAIReadPropertyRetrieverSettings.h"
#include "kvsigx/support/tSettingsManager.h"
#include "kvstrmu/dataTransferExperts.h"

// The least plug-in that a task can drive: two inputs with limits, a stream, and one primitive before it.
namespace nFakes {

using namespace nKVEXL200;
using namespace nKVRTL100;

struct tChannel : iChannelExpert {
  void setOuterExpert(iChannelExpert* expert, tStatus2&) override { outer = expert; }
  tObject* unsupportedOperation2(tStatus2&) override { return nullptr; }
  tAttributeBase* getAttribute(tAttributeID id, tStatus2&) override {
    // The answer points into the channel itself and is valid only as long as the channel. An ID
    // that the channel does not have gives null.
    return id == minimum.id ? &minimum : id == maximum.id ? &maximum : nullptr;
  }
  tObject* getInterfaceOrInner(const tClass&, tStatus2&) override { return nullptr; }
  tObject* getInterfaceOrOuter(const tClass&, tStatus2&) override { return nullptr; }
  void exportAttributes(nKVOBM100::iObjectWriter&, tStatus2&) override {}
  tObject* getInterface(const tClass&, tStatus2&) override { return nullptr; }
  void initialize(std::u16string_view, iPrimitiveSettingsBroker* broker, iChannelExpert*, tStatus2& status) override {
    minimum.owner = maximum.owner = broker;
    // These defaults are what a test reads until it sets a limit, and again after a reset.
    minimum.setDefaultValue(-10, status);
    maximum.setDefaultValue(10, status);
  }

  tAttribute<double> minimum{kAttributeAIMinimum};
  tAttribute<double> maximum{kAttributeAIMaximum};
  // Not owned; the channel just remembers it.
  iChannelExpert* outer = nullptr;
};

struct tDevice : iDeviceExpert, iControlProviderExpert, nKVSMVEL200::iTerminalProviderExpert {
  KV_CLASS(nFakes::tDevice, iDeviceExpert, iControlProviderExpert, iTerminalProviderExpert);

  void initialize(iPrimitiveSettingsBroker* broker, const nKVDCFG100::tStorageHandle& storage,
                  tStatus2& status) override {
    // Filled before anything else, because binding the retriever needs it, and verify and
    // addPhysicalChannel read it later.
    context = {.broker = broker, .deviceGUID = readStorageGUID(storage, status.code())};
    multiple.owner = broker;
    retriever.bind(context, {}, nKVSIGR100::kPrimitiveAIReadPropertyRetriever, status);
    transfer.reset(nKVSTRMDX100::tDMAExpertFactory::createInputExpert(status));
    // Creating the expert can fail and leave transfer empty, with the reason in status.
    if (transfer) transfer->initialize(broker, status);
  }
  iChannelExpert* addPhysicalChannel(std::u16string_view name, const tPhysicalChannelConfigurationItr&,
                                     tStatus2& status) override {
    // A std::list never moves its elements, so the returned pointer, and pointers to the channel's
    // attributes, stay valid while more channels are added. A vector would break them when it
    // grows.
    channels.emplace_back().initialize(name, context.broker, nullptr, status);
    return &channels.back();
  }
  void verify(tStatus2& status) override {
    retriever.submit(status);
    transfer->setDevice(context.deviceGUID, status);
    // Four bytes for each channel, so two channels make a scan of 8 bytes. The count is taken
    // here, which is why channels have to be added before verify.
    transfer->setScanSize(static_cast<uint32_t>(4 * channels.size()), status);
    // Comes last, since it acts on the device and the scan size set above.
    transfer->applyConfiguration(status);
  }

  // The retriever commits before the transfer, and addUncommitOperations lists the two the other
  // way round.
  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) override {
    retriever.addOperation(adder, kPrimitiveControlCommit, status);
    transfer->addCommitOperations(adder, status);
  }
  // Here the order is reversed against the commit: the stream is started before the primitive that
  // precedes it, so it is ready by then.
  void addStartOperations(iControlOperationAdder& adder, tStatus2& status) override {
    transfer->addStartOperations(adder, status);
    retriever.addOperation(adder, kPrimitiveControlStart, status);
  }
  // Mirrors the start: the retriever stops first, while the stream is still running.
  void addStopOperations(iControlOperationAdder& adder, tStatus2& status) override {
    retriever.addOperation(adder, kPrimitiveControlStop, status);
    transfer->addStopOperations(adder, status);
  }
  // Mirrors the commit, so what was committed last is uncommitted first.
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) override {
    transfer->addUncommitOperations(adder, status);
    retriever.addOperation(adder, kPrimitiveControlUncommit, status);
  }
  void provideTerminals(nKVSMVEL200::iStreamTerminalAdder& inputs, nKVSMVEL200::iStreamTerminalAdder& outputs,
                        tStatus2& status) override {
    transfer->provideTerminals(inputs, outputs, status);
  }

  tObject* getInterface(const tClass& requested, tStatus2&) override {
    // The cast serves just as a yes or no: for an interface that the class has, the answer is the
    // object itself, otherwise null.
    return ___KOBXCast(requested.getID()) ? this : nullptr;
  }
  // The device answers for the buffer size multiple alone; the limits are found on its channels.
  tAttributeBase* getAttribute(tAttributeID id, tStatus2&) override { return id == multiple.id ? &multiple : nullptr; }
  tAttributeBase* getAttributeVariant(tAttributeID, tStatus2&) override { return nullptr; }
  void unsupportedOperation1(void*, tStatus2&) override {}
  void emptyOperation2(tStatus2&) override {}
  void removeChannel(std::u16string_view, tStatus2&) override {}
  void exportAttributes(nKVOBM100::iObjectWriter&, tStatus2&) override {}
  void updateScanningProtocols(tStatus2&) override {}
  void verifyTiming(tStatus2&) override {}

  nKVSIGX100::tDeviceContext context;
  tAttribute<uint64_t> multiple{kAttributeAIBufferSizeMultiple};
  std::list<tChannel> channels;
  nKVSIGX100::tSettingsManager<nKVSIGR100::tAIReadPropertyRetrieverSettings> retriever;
  // Empty until initialize has run.
  nKVSTRMDX100::tOwnedDMAExpert<nKVSTRMDX100::iInputDMADataTransferExpert> transfer;
};

struct tSupplier : nKVDCFG100::iPhysicalChannelSupplier {
  // Registered under this name and not under its own, so whoever asks for that class by name gets
  // this supplier.
  KV_CLASS(nKVSIGX100::tSIGPhysicalChannelSupplier, iPhysicalChannelSupplier);

  void getPhysicalChannels(const tGUID&, tVector<nKVDCFG100::tPhysicalChannelInfo>& channels,
                           nKVDCFG100::tDHWConfiguration&, tStatus2& status) override {
    for (const std::u16string_view name : {u"ai0", u"ai1", u"ao0"}) {
      nKVDCFG100::tPhysicalChannelInfo channel;
      channel.setName(name, status);
      // ao0 names an expert class other than tDevice, so that a test can try a channel that is
      // listed but does not belong to this device.
      channel.setExpert(name.starts_with(u"ai") ? "nFakes::tDevice" : "nFakes::tOther", status);
      // push_back reports a lack of memory by its result. Dropping it would lose a channel without
      // an error, for instance when a test makes allocations fail.
      require(channels.push_back(std::move(channel)), kStatusOutOfMemory, status);
    }
  }
};

// The classes that are created by name. tChannel is not among them because tDevice makes its
// channels itself.
inline constexpr nKVOBM100::tClassImplementation kClasses[] = {nKVOBM100::concreteClass<tSupplier>(),
                                                               nKVOBM100::concreteClass<tDevice>()};

}  // namespace nFakes
