#pragma once

#include "kvsigx/support/tExpertRoute.h"

namespace nKVSIGX100 {

// What tells one digital trigger from another.
struct tDigitalTriggerRole {
  tAttributeID sourceAttribute;
  tAttributeID edgeAttribute;
  std::string_view destination;
  // The signals of other tasks that, like the backplane lines, come in through the counter.
  std::span<const std::string_view> counterSignals;
  bool isOutput = false;
};

// The start or the reference trigger of a task, as far as it is a digital edge or no trigger at all.
class tDigitalTrigger {
 public:
  // The role must outlive the trigger.
  explicit tDigitalTrigger(const tDigitalTriggerRole& role)
      : source(role.sourceAttribute), edge(role.edgeAttribute), role_(role) {}

  void createRoutes(const tDeviceContext& context, tStatus2& status);

  // Routes the trigger as its type asks. An analog type releases both routes.
  void verify(const tDeviceContext& context, int32_t type, tStatus2& status);

  // Of the last verification.
  bool usesCounter() const { return usesCounter_; }

  // The commit or uncommit step of the route to the engine, and of the one that selects the trigger input.
  void addTriggerOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const;
  void addSelectOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const;

  tStringAttribute source;
  tAttributeEnum<nKVACQA100::tEdge> edge;

 private:
  void routeEdge(const tDeviceContext& context, tStatus2& status);
  void selectTriggerInput(bool selected, tStatus2& status);
  void bounceOffTriggerGroup(bool bounces, tStatus2& status);
  bool needsCounter(std::string_view terminal) const;
  void addOperation(const tExpertRoute& route, bool configured, iControlOperationAdder& adder, uint32_t code,
                    tStatus2& status) const;

  const tDigitalTriggerRole& role_;
  tExpertRoute triggerRoute_;
  tExpertRoute selectRoute_;
  bool triggerRouteConfigured_ = false;
  bool selectRouteConfigured_ = false;
  bool bouncesOffTriggerGroup_ = false;
  bool usesCounter_ = false;
};

}  // namespace nKVSIGX100
