/* A service program in plain C. It runs on emulated boards; with real ones, leave out kvemuAddBoard. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "emulator/kvemu.h"
#include "kvsigr/tDirectEEPROMAccess.h"

enum { kUserStringAddress831x = 32, kStringFieldBytes = 10 };

static int succeeded(const char* device, int32_t status) {
  if (status < 0) fprintf(stderr, "%s: status %ld\n", device, (long)status);
  return status >= 0;
}

/* Stores a user string and a new checksum. The first error skips the calls after it, so one test at the end will do. */
static int label831x(const char* device) {
  static const uint8_t label[kStringFieldBytes] = {'L', 0, 'a', 0, 'b', 0, '7', 0}; /* UTF-16LE */
  uint8_t readBack[kStringFieldBytes];
  int32_t status = kvemuAddBoard(device, "PXI-8311");

  KV831xwriteEnableEEPROMWithStatus(device, &status);
  KV831xwriteEEPROMBlock(device, kUserStringAddress831x, sizeof label, label, &status);
  KV831xwriteEEPROMChecksum(device, 0, &status);
  KV831xreadEEPROMBlock(device, kUserStringAddress831x, sizeof readBack, readBack, &status);
  const unsigned checksum = KV831xreadEEPROMChecksum(device, 0, &status);
  KV831xCloseEEPROMSession();
  if (!succeeded(device, status)) return 0;

  printf("%s: user string stored, checksum 0x%04X\n", device, checksum);
  return memcmp(readBack, label, sizeof label) == 0;
}

/* Only the checksum read of this family reports a status, so it shows whether the board answers at all. */
static int listWords832x(const char* device) {
  int32_t status = kvemuAddBoard(device, "PCI-8324");
  if (status >= 0) readEEPROMChecksum(device, 0, &status);
  for (uint16_t channel = 0; channel < 4 && status >= 0; ++channel) {
    printf("%s/ai%d: gain %lu, offset %ld\n", device, channel, (unsigned long)KV832xreadEEPROMAIGain(device, channel),
           (long)(int32_t)KV832xreadEEPROMAIOffset(device, channel));
  }
  closeEEPROMSession();
  return succeeded(device, status);
}

int main(void) { return label831x("Dev1") && listWords832x("Dev2") ? EXIT_SUCCESS : EXIT_FAILURE; }
