/* A service program in plain C. It runs on emulated boards; with real ones, leave out kvemuAddBoard. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "emulator/kvemu.h"
#include "kvsigr/tDirectEEPROMAccess.h"

/* The 832x family has its user string elsewhere. */
enum { kUserStringAddress = 32, kStringFieldBytes = 10 };

static const uint8_t label[kStringFieldBytes] = {'L', 0, 'a', 0, 'b', 0, '7', 0}; /* UTF-16LE */

static int succeeded(const char* device, int32_t status) {
  if (status < 0) fprintf(stderr, "%s: status %ld\n", device, (long)status);
  return status >= 0;
}

/* Stores a user string and a new checksum. The first error skips the calls after it, so one test at the end will do. */
static int label831x(const char* device) {
  uint8_t readBack[kStringFieldBytes];
  int32_t status = kvemuAddBoard(device, "PXI-8311");

  KV831xwriteEnableEEPROMWithStatus(device, &status);
  KV831xwriteEEPROMBlock(device, kUserStringAddress, sizeof label, label, &status);
  KV831xwriteEEPROMChecksum(device, 0, &status);
  KV831xreadEEPROMBlock(device, kUserStringAddress, sizeof readBack, readBack, &status);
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

/* The label again, through a session, which serves every family. */
static int labelInSession(const char* device, const char* model) {
  enum { kWriteThrough = 1, kRefresh = 1 };
  uint8_t readBack[kStringFieldBytes];
  int32_t status = kvemuAddBoard(device, model);

  tEEPROMSession* session = nKVSIGR100_sigEEPROMSessionOpen(device, &status);
  nKVSIGR100_sigEEPROMWriteBlock(session, kUserStringAddress, sizeof label, label, kWriteThrough, &status);
  nKVSIGR100_sigEEPROMWriteChecksum(session, &status);
  nKVSIGR100_sigEEPROMReadBlock(session, kUserStringAddress, sizeof readBack, readBack, kRefresh, &status);
  /* Without the status: an error in it would keep the session open. */
  nKVSIGR100_sigEEPROMSessionClose(session, NULL);
  if (!succeeded(device, status)) return 0;

  printf("%s: user string stored in a session\n", device);
  return memcmp(readBack, label, sizeof label) == 0;
}

int main(void) {
  const int ok = label831x("Dev1") && listWords832x("Dev2") && labelInSession("Dev3", "PXIe-8347") &&
                 labelInSession("Dev4", "USB-8301");
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
