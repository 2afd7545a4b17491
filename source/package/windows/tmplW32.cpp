/*
 * Receives the Windows loader's calls and hands each reason to the package entry, whose answer can
 * refuse an attach.
 */
#include <windows.h>

#include "package/tPackageEntry.h"

namespace {

HINSTANCE thisModule = nullptr;

bool queryFileName(std::span<char> name) {
  return GetModuleFileNameA(thisModule, name.data(), static_cast<DWORD>(name.size())) != 0;
}

constinit nKVSIGR100::tPackageEntry entry(nKVSIGR100::hbMain, queryFileName);

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  switch (reason) {
    // The module handle has to be stored first, because a refused attach asks queryFileName for
    // the module's name.
    case DLL_PROCESS_ATTACH: thisModule = module; return entry.processAttach();
    case DLL_THREAD_ATTACH: return entry.threadAttach();
    case DLL_THREAD_DETACH: entry.threadDetach(); return TRUE;
    case DLL_PROCESS_DETACH: entry.processDetach(); return TRUE;
    default: return TRUE;
  }
}
