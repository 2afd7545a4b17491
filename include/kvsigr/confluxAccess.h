#ifndef KVSIGR_CONFLUX_ACCESS_H
#define KVSIGR_CONFLUX_ACCESS_H

#include <stdint.h>

#include "kvsigr/api.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Sends one Conflux request to the USB device of that name (case is ignored) and waits for its reply. The library does
 * not interpret the message.
 *
 * `payload` holds payloadLength bytes; null with a length other than 0 gives -50004. `reply` has room for replyLength
 * bytes, or is null to do without the reply. `status` may be null. Nothing is sent when it is negative on entry; a
 * positive value is kept unless an error replaces it. */
KVSIGR_API void sendConfluxMessage(const char* deviceName, uint8_t messageByte, uint16_t messageWord1,
                                   uint16_t messageWord2, uint16_t messageWord3, uint16_t payloadLength,
                                   uint16_t replyLength, const uint8_t* payload, uint8_t* reply, int32_t* status);

#ifdef __cplusplus
}
#endif

#endif
