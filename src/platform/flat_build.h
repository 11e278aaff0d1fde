#ifndef TARVELO_PLATFORM_FLAT_BUILD_H_
#define TARVELO_PLATFORM_FLAT_BUILD_H_

// What the 32-bit builds (OS/2 and Unix) share; they differ only in the line
// end.

#include "platform/build_profile.h"

namespace tarvelo {

// Version 0.7a, whole paths, 32-bit counters, the interrupt ending the
// process as usual, the run-time error report on standard error.
BuildProfile FlatBuildProfile(const char* lineEnd);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_FLAT_BUILD_H_
