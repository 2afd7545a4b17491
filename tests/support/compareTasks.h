#pragma once

#include "kvacqfu/task/tTask.h"

// The fuzzer uses these too, so they do without GoogleTest.

// The four control lists, in the form of tTaskBroker::describe; empty when all are.
std::string describeLists(nKVEXL200::tTask& task);

// How two verified tasks on one board differ in their lists, routes and records; empty when they do not. Primitive ids
// do not count, nor do fields that the board ignores.
std::string findDifference(nKVEXL200::tTask& edited, nKVEXL200::tTask& fresh);
