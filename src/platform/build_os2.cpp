// The OS/2 build: the 32-bit profile (flat_build.cpp) with CR LF line ends.

#include "platform/flat_build.h"

namespace tarvelo {

const BuildProfile& ThisBuild() {
  static const BuildProfile profile =
      FlatBuildProfile("\r\n", false, "tarvelo-os2");
  return profile;
}

}  // namespace tarvelo
