// The 32-bit builds (OS/2 and Unix): their common profile, and the run-time
// error report with a plain number and a flat 32-bit location.

#include "platform/flat_build.h"

#include <cstdio>

namespace tarvelo {

BuildProfile FlatBuildProfile(const char* lineEnd, bool unixOptions,
                              const char* programName) {
  return {
      .version = "0.7a",
      .pathCharLimit = 0,
      .counterLimit = 2147483647,
      .lineEnd = lineEnd,
      .breakEndsWith255 = false,
      .runtimeReportOnStandardOutput = false,
      .unixOptions = unixOptions,
      .programName = programName,
      .checksUnixPortPaths = false,
      .controlFileEndsAtCtrlZ = true,
      .tellsSkipReasons = false,
      .fidoconfigOs = "OS/2",
      .fidoconfigPathDelimiter = '\\',
      .fidoconfigRunsCommands = true,
      .clearsScreen = true,
      .refusesDoubtfulNights = false,
      .reportsChanges = false,
      .speaksUnix = false,
      .noDescription = "Keine Beschreibung verfuegbar",
      .writesNotes = false,
  };
}

std::string RuntimeErrorReportText(int number, FailurePoint location) {
  char text[64];
  int length = std::snprintf(text, sizeof text, "Runtime error %d at %08X.",
                             number, static_cast<unsigned>(location));
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace tarvelo
