// Sequences of calls to the exported C functions, on two boards. Every buffer has exactly the promised size.
#include <optional>

#include "fuzz/support/harness.h"
#include "kvsigr/confluxAccess.h"
#include "kvsigr/signalFunctions.h"
#include "kvsigr/tDirectEEPROMAccess.h"

namespace {

using nKVEMU100::tBytes;

// Fills each buffer before the call, so that a write by a failing call shows up as a byte that
// differs.
constexpr uint8_t kUntouched = 0xA5;
// Every function refuses a longer block without looking at its buffer.
constexpr uint32_t kLongestBlock = 65536;

// Makes up the arguments of one call, and checks afterwards what every export promises about them.
class tCall {
 public:
  explicit tCall(tInput& input) : input_(input) {}
  ~tCall() {
    // Without a status pointer the call cannot tell whether it failed, so there is nothing to
    // compare.
    if (!hasStatus_) return;
    // Code 0 on entry may become anything. A warning of 1 may stay or turn into an error, and an
    // error of -1 must stay exactly that, which by the last test also means that the buffer was
    // left alone.
    if (codeOnEntry_ < 0) expect(code_ == codeOnEntry_, "the caller's error was replaced");
    if (codeOnEntry_ > 0) expect(code_ == codeOnEntry_ || code_ < 0, "the caller's warning was lost");
    // A board may fail after the read, while it is being closed.
    if (code_ >= 0 || code_ == kStatusBoardFailure) return;
    expect(buffer_ == tBytes(buffer_.size(), kUntouched), "a call that failed changed the buffer");
  }

  // Numbers, names and the status pointer follow from the function's type.
  template <class Result, class... Parameters>
  void operator()(Result (*function)(Parameters...)) {
    // The braces evaluate the arguments from left to right, so the same input gives the same
    // arguments with every compiler. As name and status live in members, a function can take only
    // one of each this way.
    std::apply(function, std::tuple<Parameters...>{any<Parameters>()...});
  }

  template <class T>
  T any() {
    if constexpr (std::same_as<T, const char*>) {
      return name();
    } else if constexpr (std::same_as<T, int32_t*>) {
      return status();
    } else {
      // Any other pointer type fails to compile here, so a function with a buffer cannot slip in
      // with a random address. Those have callers of their own below.
      return static_cast<T>(input_.word());
    }
  }

  // The pointer refers to name_, so it is valid until the next call of name() or the end of this
  // object. No board is plugged in as Dev3.
  const char* name(std::string_view suffix = "") {
    if (input_.oneIn(32)) return nullptr;
    name_ = input_.oneIn(16) ? input_.text(12) : input_.anyOf({"Dev1", "dev2", "DEV1", "Dev2", "/Dev1", "Dev3", ""});
    return name_.append(suffix).c_str();
  }

  int32_t* status() {
    // Mostly 0, otherwise a warning or an error that is already present, which the destructor
    // compares with the code after the call.
    code_ = codeOnEntry_ = input_.oneIn(8) ? input_.anyOf({1, -1}) : 0;
    hasStatus_ = !input_.oneIn(8);
    return hasStatus_ ? &code_ : nullptr;
  }

  uint8_t* buffer(uint32_t length) {
    // A length of 16 gets 16 bytes, so an access one byte further is outside the allocation. A
    // length of 70000 gets one byte, since the function has to refuse it before it touches the
    // buffer.
    buffer_ = tBytes(length <= kLongestBlock ? length : 1, kUntouched);
    return input_.oneIn(16) ? nullptr : buffer_.data();
  }

 private:
  tInput& input_;
  std::string name_;
  tBytes buffer_;
  bool hasStatus_ = false;
  int32_t codeOnEntry_ = 0;
  int32_t code_ = 0;
};

template <auto... kFunctions>
void callAnyOf(tInput& input) {
  using tCaller = void (*)(tInput&);
  // Lambdas without captures convert to one pointer type, which lets functions of different
  // signatures share a list. The temporary tCall ends with its statement, so its checks run right
  // after the function returns.
  input.anyOf<tCaller>({[](tInput& rest) { tCall{rest}(kFunctions); }...})(input);
}

void call831x(tInput& input) {
  callAnyOf<KV831xOpenEEPROMSession, KV831xOpenEEPROMSessionWithStatus, KV831xCloseEEPROMSession,
            KV831xCloseEEPROMSessionWithStatus, KV831xwriteEEPROMU8, KV831xwriteEEPROMU16, KV831xwriteEEPROMU32,
            KV831xreadEEPROMU8, KV831xreadEEPROMU16, KV831xreadEEPROMU32, KV831xwriteDisableEEPROM,
            KV831xwriteDisableEEPROMWithStatus, KV831xwriteEnableEEPROM, KV831xwriteEnableEEPROMWithStatus,
            KV831xwriteEEPROMChecksum, KV831xreadEEPROMAIGain, KV831xreadEEPROMAIOffset, KV831xreadEEPROMAOGain,
            KV831xreadEEPROMAOOffset, KV831xwriteAIGain, KV831xwriteAIOffset, KV831xreadAIGain, KV831xreadAIOffset,
            KV831xreadEEPROMChecksum>(input);
}

void call832x(tInput& input) {
  callAnyOf<openEEPROMSession, closeEEPROMSession, writeEEPROMU8, writeEEPROMU16, writeEEPROMU32, readEEPROMU8,
            readEEPROMU16, readEEPROMU32, writeDisableEEPROM, writeEnableEEPROM, writeEEPROMChecksum,
            KV832xreadEEPROMAIGain, KV832xreadEEPROMAIOffset, writeGain, writeOffset, readGain, readOffset>(input);
}

// The one function that overwrites the caller's status.
void callReadChecksum(tInput& input) {
  tCall call(input);
  // The code is a local, not the one from call.status(), because the destructor would report the
  // overwritten error. Here tCall only supplies the name.
  int32_t code = -1;
  readEEPROMChecksum(call.name(), input.word(), input.oneIn(2) ? nullptr : &code);
}

void callBlockFunction(tInput& input) {
  tCall call(input);
  const uint32_t address = input.word(), count = input.word();
  if (input.oneIn(2)) return KV831xwriteEEPROMBlock(call.name(), address, count, call.buffer(count), call.status());
  KV831xreadEEPROMBlock(call.name(), address, count, call.buffer(count), call.status());
}

void callTEDS(tInput& input) {
  tCall call(input);
  const std::string channel = input.oneIn(4) ? input.text(12) : "/ai" + std::to_string(input.word());
  nKVSIGR100_sigTEDSGet8ByteIDBlock(call.name(channel), call.buffer(8), call.status());
}

void callConflux(tInput& input) {
  tCall call(input);
  // Holds as many zero bytes as a 16-bit number can ask for, so the cast of its size below loses
  // nothing.
  const tBytes payload(call.any<uint16_t>());
  const auto replyLength = call.any<uint16_t>();
  sendConfluxMessage(call.name(), call.any<uint8_t>(), call.any<uint16_t>(), call.any<uint16_t>(), call.any<uint16_t>(),
                     static_cast<uint16_t>(payload.size()), replyLength, input.oneIn(8) ? nullptr : payload.data(),
                     call.buffer(replyLength), call.status());
}

void callSignalFunctions(tInput& input) {
  const int log2n = static_cast<int>(input.below(11));
  // Usually n matches log2n, as 32 does 5. Otherwise it lies between -20 and 279, and the vectors
  // are empty when it is negative.
  const int n = input.oneIn(4) ? static_cast<int>(input.below(300)) - 20 : 1 << log2n;
  const std::vector<int32_t> samples(std::max(n, 0), static_cast<int32_t>(input.word()));
  std::vector<double> data(samples.size());
  hanningWindow(samples.data(), data.data(), n);
  // back() on an empty vector is undefined, hence the test.
  if (n > 0) data.back() = input.number();
  realFFT(data.data(), n, input.oneIn(4) ? input.word() : log2n);
  // The temporary lives until the end of the statement, so the status pointer stays valid
  // throughout the call.
  computeSpectrum(data.data(), n, tCall(input).status());
}

// The session may be null, because both slots start empty and an open can fail.
void useSession(tEEPROMSession* session, tInput& input) {
  tCall call(input);
  const uint32_t offset = input.word(), length = input.word(), flag = input.word();
  switch (input.below(3)) {
    case 0: return nKVSIGR100_sigEEPROMReadBlock(session, offset, length, call.buffer(length), flag, call.status());
    case 1: return nKVSIGR100_sigEEPROMWriteBlock(session, offset, length, call.buffer(length), flag, call.status());
    default: return nKVSIGR100_sigEEPROMWriteChecksum(session, call.status());
  }
}

tEEPROMSession* reopenSession(tEEPROMSession* session, tInput& input) {
  // Closes the old session before its pointer is overwritten, since nothing else refers to it. No
  // status is passed, so an error cannot get in the way of closing.
  nKVSIGR100_sigEEPROMSessionClose(session, nullptr);
  tCall call(input);
  return nKVSIGR100_sigEEPROMSessionOpen(call.name(), call.status());
}

}  // namespace

void fuzz(tInput& input) {
  const auto first = plugIn(anyModel(input), "Dev1");
  // Optional, so that a step can drop this board while sessions on it are still open.
  auto second = std::optional(plugIn(anyModel(input), "Dev2"));
  tEEPROMSession* sessions[2] = {};
  for (int step = 0; step < 24 && !input.isUsedUp(); ++step) {
    // A reference to the slot, so that reopening stores the new pointer where later steps and the
    // final loop find it.
    tEEPROMSession*& session = input.anyOf(sessions);
    switch (input.below(16)) {
      case 0: first->failRequest(1 + input.below(8)); break;
      case 1:
        if (input.oneIn(8)) second.reset();
        break;
      case 2:
      case 3: session = reopenSession(session, input); break;
      case 4:
      case 5:
      case 6:
      case 7: useSession(session, input); break;
      default:
        input.anyOf({call831x, call831x, call832x, call832x, callReadChecksum, callBlockFunction, callTEDS, callConflux,
                     callSignalFunctions})(input);
    }
  }
  // Closes whatever is open while the first board still exists. The two calls after the loop do
  // the same for the functions that take a device name and no session.
  for (tEEPROMSession* session : sessions) nKVSIGR100_sigEEPROMSessionClose(session, nullptr);
  KV831xCloseEEPROMSession();
  closeEEPROMSession();
}
