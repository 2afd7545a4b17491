/*
 * Adds the `classes` command, which prints the class names of the loaded library one to a line;
 * constructing the static object at the end registers it.
 */
#include <cstdio>

#include "host/tCommand.h"

namespace nHost {
namespace {

void printClasses(const tLoadedLibrary& library, const tArguments&, tStatus2&) {
  for (const std::string& name : library.classNames()) std::puts(name.c_str());
}

const tCommandRegistration registration({.name = "classes",
                                         .help = "Prints the classes that the library registers, in order",
                                         .run = printClasses});

}  // namespace
}  // namespace nHost
