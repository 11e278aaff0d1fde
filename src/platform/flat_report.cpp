// The run-time error report of the 32-bit builds (OS/2 and Unix): a plain
// number and a flat 32-bit location.

#include <cstdio>

#include "platform/build_profile.h"

namespace tarvelo {

std::string RuntimeErrorReportText(int number, FailurePoint location) {
  char text[64];
  int length = std::snprintf(text, sizeof text, "Runtime error %d at %08X.",
                             number, static_cast<unsigned>(location));
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace tarvelo
