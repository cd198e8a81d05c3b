#pragma once
// Qt does not let exceptions pass through its event handlers, signals or timers. Every place
// where the renderer calls into the model (slots, event handlers and filters, close events,
// menu actions, timers, network answers) runs that call through Guard: an exception that the
// model let escape is caught there, the system beeps and the message goes to standard error,
// and the program goes on with the next event.
#include <type_traits>
#include <utility>

namespace qtui {

// Beeps and writes the exception being handled, with where it was caught, to standard error.
void ReportEscapedException(const char* where) noexcept;

// Runs f(); when it throws, reports the exception and returns a value-initialised result.
template <class F>
auto Guard(const char* where, F&& f) noexcept -> std::invoke_result_t<F&> {
  using R = std::invoke_result_t<F&>;
  try {
    return f();
  } catch (...) {
    ReportEscapedException(where);
    if constexpr (!std::is_void_v<R>) return R{};
  }
}

}  // namespace qtui
