#pragma once

#include "kvacqfu/task/tTaskBroker.h"
#include "kvdcfgu/tDHWConfiguration.h"
#include "kvsigcaps/tCapsList.h"
#include "kvsigr/routing/tRTURoutingFactory.h"
#include "kvsigx/support/tDeviceContext.h"
#include "tests/support/tTestBoard.h"

// What a device expert hands to the experts inside it, on an emulated board. It must outlive the expert under test.
class tExpertBench {
 public:
  explicit tExpertBench(std::string_view modelName, std::string_view deviceName = "Dev1")
      : tExpertBench(modelName, deviceName, tStatus2()) {}

  // The broker's copy; null when the record was not added.
  template <class Record>
  const Record* record() const {
    return broker.findRecord<Record>();
  }

  // In the form of tTaskBroker::describe.
  std::string describe(std::span<const nKVRTL100::tControlOperation> operations) const {
    return broker.describe(operations);
  }

  // The same for one of an expert's lists: `bench.list(expert, &tClockManager::addCommitOperations)`.
  template <class Expert, class AddOperations>
  std::string list(Expert& expert, AddOperations addOperations) const {
    nKVEXL200::tItemCollector<nKVRTL100::tControlOperation> collector;
    tStatus2 status;
    (expert.*addOperations)(collector, status);
    EXPECT_TRUE(status.isSuccess()) << ::describe(status);
    return describe(collector.items);
  }

  tTestBoard board;
  nKVEXL200::tTaskBroker broker;
  nKVSIGX100::tDeviceContext context;

 private:
  tExpertBench(std::string_view modelName, std::string_view deviceName, tStatus2&& status)
      : board(modelName, deviceName),
        broker("", status),
        routingFactory_(&broker, status),
        terminalUtilities_(routingFactory_.createTerminalUtilities(status)) {
    context = {.broker = &broker,
               .storageHandle = nKVDCFG100::openDeviceStorage(board.guid(), status),
               .caps = nKVSIGR100::getCapsByProductID(board->model().productID, status),
               .deviceGUID = board.guid(),
               .routingFactory = &routingFactory_,
               .terminalUtilities = terminalUtilities_.get(),
               .environmentCapability = nKVSMV100::kEnvironmentCapabilityKernelMode};
    EXPECT_TRUE(status.isSuccess()) << ::describe(status);
  }

  nKVPATHR000::tRTURoutingFactory routingFactory_;
  tOwned<nKVPATHR000::iTerminalUtilities> terminalUtilities_;
};
