// The OS/2 build: 32-bit counters, whole paths, and the run-time error report
// on standard error with a plain number and a flat 32-bit location.

#include <cstdio>

#include "platform/build_profile.h"

namespace tarvelo {

const BuildProfile& ThisBuild() {
  static const BuildProfile profile{
      .version = "0.7a",
      .pathCharLimit = 0,
      .counterLimit = 2147483647,
      .lineEnd = "\r\n",
      .breakEndsWith255 = false,
      .runtimeReportOnStandardOutput = false,
  };
  return profile;
}

std::string RuntimeErrorReportText(int number, FailurePoint location) {
  char text[64];
  int length = std::snprintf(text, sizeof text, "Runtime error %d at %08X.",
                             number, static_cast<unsigned>(location));
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace tarvelo
