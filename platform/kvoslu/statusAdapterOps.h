#pragma once

#include "kvoslu/tStatusAdapter.h"

// Makes the table of a kind of status from what differs between the kinds: a view of one status object with code, site,
// toString, set and clear.
template <class View>
constexpr tStatusAdapterOps makeStatusAdapterOps() {
  struct tErased {
    static View view(const void* status) { return {*static_cast<typename View::tObject*>(const_cast<void*>(status))}; }
  };
  return {
      .getCode = [](const void* status) { return tErased::view(status).code(); },
      .getComponent = [](const void* status) { return tErased::view(status).site().component; },
      .getFile = [](const void* status) { return tErased::view(status).site().file; },
      .getLine = [](const void* status) { return tErased::view(status).site().line; },
      .toString = [](const void* status, char* buffer,
                     uint32_t size) { return tErased::view(status).toString(buffer, size); },
      .isFatal = [](const void* status) { return tErased::view(status).code() < 0; },
      .isNotFatal = [](const void* status) { return tErased::view(status).code() >= 0; },
      .isWarning = [](const void* status) { return tErased::view(status).code() > 0; },
      .isNotWarning = [](const void* status) { return tErased::view(status).code() <= 0; },
      .isSuccess = [](const void* status) { return tErased::view(status).code() == 0; },
      .set =
          [](void* status, int32_t code, const char* component, const char* file, uint32_t line) {
            const View view = tErased::view(status);
            const bool taken = statusTakes(view.code(), code);
            if (taken) view.set(code, {component, file, line});
            return taken;
          },
      .clear = [](void* status) { tErased::view(status).clear(); },
  };
}
