#pragma once

#include <cstdio>
#include <string>

#include "host/loader/tLoadedLibrary.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

struct tHostRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error

  bool printed(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// Runs the built kvsig-host with a command line.
inline tHostRun runHost(const std::string& arguments) {
  tHostRun run;
  FILE* pipe = popen(('"' + nHost::programFolder() + "kvsig-host\" " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) run.output += static_cast<char>(c);
  run.exitCode = pclose(pipe);
#ifndef _WIN32
  run.exitCode = WIFEXITED(run.exitCode) ? WEXITSTATUS(run.exitCode) : -1;
#endif
  return run;
}
