// The OS/2 build: 32-bit counters, whole paths, CR LF line ends, and the
// run-time error report on standard error (flat_report.cpp).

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

}  // namespace tarvelo
