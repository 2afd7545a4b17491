/*
 * Checks that a token leads to its object until it is deleted, and that no token is given out
 * after an error or without memory.
 */
#include "kvacqfu/calibration/tTokenManager.h"
#include "tests/support/status.h"

namespace {

using nKVSMVAI100::kNoToken;
using nKVSMVAI100::tTokenManager;

TEST(TokenManager, ATokenStandsForItsObjectUntilItIsDeleted) {
  const tLeakCheck leakCheck;
  tGUID first;
  tGUID second;
  tStatus2 status;
  const uint32_t a = tTokenManager::addPointer(&first, status);
  const uint32_t b = tTokenManager::addPointer(&second, status);
  EXPECT_EQ(tTokenManager::findPointer(a), &first);
  EXPECT_EQ(tTokenManager::findPointer(b), &second);

  tTokenManager::deleteToken(a, status);
  // Deleting the empty token is allowed and does nothing, unlike deleting a real one twice.
  tTokenManager::deleteToken(kNoToken, status);
  EXPECT_OK(status);
  tTokenManager::deleteToken(a, status);
  EXPECT_STATUS(status, kStatusInvalidSessionHandle);

  EXPECT_EQ(tTokenManager::addPointer(&first, status), kNoToken);
  // The status still holds the error from the second deletion, yet the token must go, or it would
  // leak on a failure path.
  tTokenManager::deleteToken(b, status);
  EXPECT_EQ(tTokenManager::findPointer(b), nullptr);
}

TEST(TokenManager, GivesNoTokenWithoutMemory) {
  tGUID object;
  sweepAllocationFailures([&](tStatus2& status) {
    const uint32_t token = tTokenManager::addPointer(&object, status);
    // The empty token and the out-of-memory code must occur together or not at all.
    EXPECT_EQ(token == kNoToken, status.getCode() == kStatusOutOfMemory);
    tTokenManager::deleteToken(token, status);
  });
}

}  // namespace
