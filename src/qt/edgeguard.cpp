#include "qt/edgeguard.h"

#include <exception>
#include <iostream>
#include <string>

#include "platform/services.h"

namespace qtui {

void ReportEscapedException(const char* where) noexcept {
  try {
    std::string what = "an unknown exception";
    try {
      throw;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    std::cerr << "Corvex: an error in the " << where << " was stopped: " << what << std::endl;
    platform::Beep();
  } catch (...) {
    // Nothing more can be done about an error while reporting one.
  }
}

}  // namespace qtui
