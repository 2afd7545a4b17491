#pragma once

#include <utility>

// Runs an action when the scope ends, on every path.
template <class Action>
class [[nodiscard]] tScopeExit {
 public:
  explicit tScopeExit(Action action) : action_(std::move(action)) {}
  ~tScopeExit() { action_(); }
  tScopeExit(const tScopeExit&) = delete;
  tScopeExit& operator=(const tScopeExit&) = delete;

 private:
  Action action_;
};
