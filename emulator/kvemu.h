#ifndef KVEMU_H
#define KVEMU_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Plugs in an emulated board with its factory contents, for example kvemuAddBoard("Dev1", "PXI-8311"). It stays until
   the emulator is unloaded. Answers 0, or -50004 for a null text, -223091 for an unknown model, and -88721 for a device
   name that is empty, taken, or holds a '/' or a byte beyond ASCII. */
int32_t kvemuAddBoard(const char* device, const char* model);

#ifdef __cplusplus
}
#endif

#endif
