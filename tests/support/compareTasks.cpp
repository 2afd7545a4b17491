/*
 * Compares an edited task with a fresh one by turning both into text. findDifference() checks the
 * control lists and routes first, then pairs each record that the fresh task holds with its twin
 * in the edited one. Primitive ids differ between the tasks, so the twin is found, and its values
 * are compared, by one offset taken from their streams.
 */
#include "tests/support/compareTasks.h"

#include <set>
#include <sstream>

#include "kvdrvfu/describeValues.h"
#include "kvsigr/settings/allSettings.h"

namespace {

using namespace nKVSIGR100;
using nKVEXL200::tControlList;
using nKVEXL200::tTask;

// What the board ignores may be left from an earlier verification.
std::string describeRecord(const nKVRTL100::iPrimitiveSettings& held) {
  tStatus2 status;
  // Works on a copy, so the task keeps its values. Ignored words become 0, and a trigger that is
  // off is told by that alone.
  const auto record = cloneAs<nKVRTL100::iPrimitiveSettings>(held, status);
  if (auto* r = castTo<tPLLCalDAC831xSettings>(record.get()); r && r->freeRunning) r->dacWord = 0;
  if (auto* r = castTo<tDDS8322Settings>(record.get()); r && r->externalTimebase) r->tuningWord = 0;
  if (auto* r = castTo<tAIAOTimingArbitrator831xSettings>(record.get()); r && r->externalTimebase) r->tuningWord = 0;
  if (auto* r = castTo<tAnalogHWTrigger831xSettings>(record.get()); r && !r->enable) return "off";
  if (auto* r = castTo<tAnalogHWTrigger8322Settings>(record.get()); r && !r->enable) return "off";
  return describeValues(*record, status);
}

std::string describeRoutes(tTask& task) {
  // The set sorts the routes and drops repeats, so the order of activation does not show.
  std::set<std::string> routes;
  for (const auto* route : task.getBroker().getRouteTable().activeRoutes()) routes.insert(route->toString());
  std::string text;
  for (const std::string& route : routes) text += route + "; ";
  return text;
}

bool haveSameValues(const std::string& edited, const std::string& fresh, uint32_t idOffset) {
  std::istringstream actual(edited), expected(fresh);
  for (std::string a, e; actual >> a && expected >> e;) {
    // With an offset of 25, 17 in the edited text matches 42 in the fresh one.
    if (a != e && std::atof(a.c_str()) + idOffset != std::atof(e.c_str())) return false;
  }
  return true;
}

std::string sideBySide(const std::string& what, const std::string& edited, const std::string& fresh) {
  return what + "\n  edited: " + edited + "\n  fresh:  " + fresh;
}

}  // namespace

std::string describeLists(tTask& task) {
  std::string text;
  for (const auto list : {tControlList::kCommit, tControlList::kStart, tControlList::kStop, tControlList::kUncommit}) {
    // A status for each list, so an error in one does not carry over to the next; its code becomes
    // part of the text.
    tStatus2 status;
    text += task.getBroker().describe(task.listOperations(list, status));
    if (status.isFatal()) text += " status " + std::to_string(status.getCode());
  }
  return text;
}

std::string findDifference(tTask& edited, tTask& fresh) {
  for (const auto describe : {describeLists, describeRoutes}) {
    const std::string actual = describe(edited), expected = describe(fresh);
    if (actual != expected) return sideBySide("lists or routes", actual, expected);
  }
  // The tasks draw their primitive ids in the same order, so these differ by one offset.
  tStatus2 status;
  const uint32_t offset = fresh.getStream(status)->primitiveID - edited.getStream(status)->primitiveID;
  for (const auto& held : fresh.getBroker().heldSettings()) {
    // Stream ids of 15 and 40 give an offset of 25, so the fresh task's 42 is looked up as 17. A
    // missing twin reads as none.
    const auto* twin = edited.getBroker().findSettings(held.primitiveID - offset);
    const std::string actual = twin ? describeRecord(*twin->record) : "none", expected = describeRecord(*held.record);
    if (!haveSameValues(actual, expected, offset)) {
      return sideBySide(fresh.getBroker().describePrimitive(held.primitiveID), actual, expected);
    }
  }
  return "";
}
