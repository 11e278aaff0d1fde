// The build for the BBS's Unix ports: the OS/2 build, except that console
// lines and the lines of the control file end in LF alone, because the
// BBS's control file compiler there reads nothing else.

#include "platform/build_profile.h"

namespace tarvelo {

const BuildProfile& ThisBuild() {
  static const BuildProfile profile{
      .version = "0.7a",
      .pathCharLimit = 0,
      .counterLimit = 2147483647,
      .lineEnd = "\n",
      .breakEndsWith255 = false,
      .runtimeReportOnStandardOutput = false,
  };
  return profile;
}

}  // namespace tarvelo
