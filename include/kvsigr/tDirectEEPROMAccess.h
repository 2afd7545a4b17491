#ifndef KVSIGR_DIRECT_EEPROM_ACCESS_H
#define KVSIGR_DIRECT_EEPROM_ACCESS_H

#include <stdint.h>

#include "kvsigr/api.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Sessions: block access to the EEPROM of a device of any family, which stays open until the session is closed.
 *
 * Each function does nothing when `status` is negative on entry, and keeps a positive value unless an error replaces
 * it; `status` may be null. A null session gives -50303. The calls on one session must not overlap.
 *
 * A session on an 834x or 830x device works on an image of the EEPROM, which it reads when it is opened. A block that
 * leaves the image gives -223000. The other families send every call to the board, which checks the range itself;
 * only a length above 65536 gives -223000 there. */

typedef struct tEEPROMSession tEEPROMSession; /* NOLINT(modernize-use-using) */

/* `device` is the name in the hardware configuration, in any case; a null or empty one gives -50303. Test the result as
 * well as the status. It is null when the device or its model is not found, and for a USB device without firmware
 * (-223029); a device that is configured but absent leaves only the warning 50002. A device whose EEPROM does not open
 * gives an error together with a session, whose blocks and checksum give -223004 and which must be closed like any
 * other. */
KVSIGR_API tEEPROMSession* nKVSIGR100_sigEEPROMSessionOpen(const char* device, int32_t* status);

/* A `refresh` other than 0 reads what the EEPROM stores; a session with an image reads all of that anew, and so drops
 * what was written without write-through. A read that fails leaves the buffer alone. A null buffer gives -50004 unless
 * the length is 0. */
KVSIGR_API void nKVSIGR100_sigEEPROMReadBlock(tEEPROMSession* session, uint32_t offset, uint32_t length,
                                              uint8_t* buffer, uint32_t refresh, int32_t* status);

/* Pass a `writeThrough` other than 0 to store the bytes. On an 834x or 830x device a write without write-through is
 * lost at close: it changes only the session's image, and no function sends it afterwards. An 831x board takes it for
 * a trial value, which it may work with, even after the close, without storing it. The 832x stores every write.
 * The checksum is not renewed. Null data give -50004 unless the length is 0. */
KVSIGR_API void nKVSIGR100_sigEEPROMWriteBlock(tEEPROMSession* session, uint32_t offset, uint32_t length,
                                               const uint8_t* data, uint32_t writeThrough, int32_t* status);

/* Stores the checksum, and nothing else. A session with an image sums that image, so after a write without
 * write-through the checksum does not match what the EEPROM stores. */
KVSIGR_API void nKVSIGR100_sigEEPROMWriteChecksum(tEEPROMSession* session, int32_t* status);

/* Frees the session, unless `status` is negative on entry: after an error, close with a fresh status or with null.
 * Close every session before the library is unloaded. */
KVSIGR_API void nKVSIGR100_sigEEPROMSessionClose(tEEPROMSession* session, int32_t* status);

/* Smart sensors */

/* Reads the 8-byte identification block of the TEDS sensor on an analog input, such as "Dev1/ai0" in any case.
 * `status` works as for the sessions, and a read that fails leaves the block alone.
 *   -200461  a null name, or a channel that is no analog input of the device
 *    -50004  a null block
 *    -89000  a model without TEDS */
KVSIGR_API void nKVSIGR100_sigTEDSGet8ByteIDBlock(const char* physicalChannel, uint8_t* idBlock, int32_t* status);

/* Single commands to the EEPROM and the calibration registers of one board of the 831x or the 832x family.
 *
 * `device` is the board's name in the hardware configuration, in any case. Each call opens the board, sends one command
 * and closes it again. Neither the board's family nor an address is checked before that, and a write does not renew the
 * checksum: the calibration constants are at the caller's mercy. Values are little-endian in the EEPROM.
 *
 * A read that fails gives 0, or leaves its buffer alone. A function without `status` drops its errors. One with
 * `status` does nothing when that is negative on entry, and keeps a positive value unless an error replaces it;
 * `status` may be null. A null device name gives -50004. */

/* The 831x family */

/* The first call opens the hardware configuration, and it stays open for all boards of the family until it is closed
 * here. Close it before the library is unloaded. Opening it beforehand is optional; no board stays open. */
KVSIGR_API void KV831xOpenEEPROMSession(void);
KVSIGR_API void KV831xOpenEEPROMSessionWithStatus(int32_t* status);
KVSIGR_API void KV831xCloseEEPROMSession(void);
KVSIGR_API void KV831xCloseEEPROMSessionWithStatus(int32_t* status);

KVSIGR_API void KV831xwriteEEPROMU8(const char* device, uint32_t address, uint8_t value);
KVSIGR_API void KV831xwriteEEPROMU16(const char* device, uint32_t address, uint16_t value);
KVSIGR_API void KV831xwriteEEPROMU32(const char* device, uint32_t address, uint32_t value);
KVSIGR_API uint8_t KV831xreadEEPROMU8(const char* device, uint32_t address);
KVSIGR_API uint16_t KV831xreadEEPROMU16(const char* device, uint32_t address);
KVSIGR_API uint32_t KV831xreadEEPROMU32(const char* device, uint32_t address);

/* A count of 0 does nothing at all. Otherwise a null pointer gives -50004, and a count above 65536 gives -223000. */
KVSIGR_API void KV831xwriteEEPROMBlock(const char* device, uint32_t address, uint32_t count, const uint8_t* data,
                                       int32_t* status);
KVSIGR_API void KV831xreadEEPROMBlock(const char* device, uint32_t address, uint32_t count, uint8_t* buffer,
                                      int32_t* status);

/* The write protection stays as it was last set. */
KVSIGR_API void KV831xwriteDisableEEPROM(const char* device);
KVSIGR_API void KV831xwriteDisableEEPROMWithStatus(const char* device, int32_t* status);
KVSIGR_API void KV831xwriteEnableEEPROM(const char* device);
KVSIGR_API void KV831xwriteEnableEEPROMWithStatus(const char* device, int32_t* status);

/* The first has the board compute and store its checksum; the second reads the stored one. Pass the selector 0. */
KVSIGR_API void KV831xwriteEEPROMChecksum(const char* device, uint32_t selector, int32_t* status);
KVSIGR_API uint16_t KV831xreadEEPROMChecksum(const char* device, uint32_t selector, int32_t* status);

/* The words that the board works with: those of its last calibration of either kind. An input has words for -20, -10,
 * 0, 10, 20 and 30 dB, an output for -40, -20 and 0 dB; any other value reads those of the lowest. The channel is not
 * checked, and on a board with four inputs the outputs' addresses hold words of the inputs 2 and 3. */
KVSIGR_API uint32_t KV831xreadEEPROMAIGain(const char* device, uint16_t channel, int16_t gainDecibels);
KVSIGR_API uint32_t KV831xreadEEPROMAIOffset(const char* device, uint16_t channel, int16_t gainDecibels);
KVSIGR_API uint32_t KV831xreadEEPROMAOGain(const char* device, uint16_t channel, int16_t attenuationDecibels);
KVSIGR_API uint32_t KV831xreadEEPROMAOOffset(const char* device, uint16_t channel, int16_t attenuationDecibels);

/* An input's registers in the FPGA. The EEPROM is not touched. */
KVSIGR_API void KV831xwriteAIGain(const char* device, uint16_t channel, uint32_t word);
KVSIGR_API void KV831xwriteAIOffset(const char* device, uint16_t channel, uint32_t word);
KVSIGR_API uint32_t KV831xreadAIGain(const char* device, uint16_t channel);
KVSIGR_API uint32_t KV831xreadAIOffset(const char* device, uint16_t channel);

/* The 832x family. The functions work like their counterparts above, with a hardware configuration of their own. */

KVSIGR_API void openEEPROMSession(void);
KVSIGR_API void closeEEPROMSession(void);

KVSIGR_API void writeEEPROMU8(const char* device, uint32_t address, uint8_t value);
KVSIGR_API void writeEEPROMU16(const char* device, uint32_t address, uint16_t value);
KVSIGR_API void writeEEPROMU32(const char* device, uint32_t address, uint32_t value);
KVSIGR_API uint8_t readEEPROMU8(const char* device, uint32_t address);
KVSIGR_API uint16_t readEEPROMU16(const char* device, uint32_t address);
KVSIGR_API uint32_t readEEPROMU32(const char* device, uint32_t address);

KVSIGR_API void writeDisableEEPROM(const char* device);
KVSIGR_API void writeEnableEEPROM(const char* device);

KVSIGR_API void writeEEPROMChecksum(const char* device, uint32_t selector);
/* Runs whatever `status` holds on entry, and overwrites it. */
KVSIGR_API uint16_t readEEPROMChecksum(const char* device, uint32_t selector, int32_t* status);

/* The words of the board's last calibration of either kind; the offset is the one for DC coupling. */
KVSIGR_API uint32_t KV832xreadEEPROMAIGain(const char* device, uint16_t channel);
KVSIGR_API uint32_t KV832xreadEEPROMAIOffset(const char* device, uint16_t channel);

/* An input's registers in the FPGA. Unity gain is 0x800000, and an offset is signed. */
KVSIGR_API void writeGain(const char* device, uint16_t channel, uint32_t word);
KVSIGR_API void writeOffset(const char* device, uint16_t channel, uint32_t word);
KVSIGR_API uint32_t readGain(const char* device, uint16_t channel);
KVSIGR_API uint32_t readOffset(const char* device, uint16_t channel);

#ifdef __cplusplus
}
#endif

#endif
