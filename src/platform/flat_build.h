#ifndef TARVELO_PLATFORM_FLAT_BUILD_H_
#define TARVELO_PLATFORM_FLAT_BUILD_H_

// What the 32-bit builds (OS/2 and Unix) share; they differ in the line end
// and the command line.

#include "platform/build_profile.h"

namespace tarvelo {

// Version 0.7a, whole paths, 32-bit counters, the interrupt ending the
// process as usual, the run-time error report on standard error; a
// fidoconfig read as Husky for OS/2 (built with EMX) reads it: [OS] is
// OS/2, paths hold "\", commands in backquotes are run.
BuildProfile FlatBuildProfile(const char* lineEnd, bool unixOptions,
                              const char* programName);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_FLAT_BUILD_H_
