// The DOS build: 16-bit counters, paths of at most 79 characters, Ctrl-Break
// ends the run with 255, and the run-time error report goes to standard
// output with a three-digit number and a segment:offset location. A
// fidoconfig is read as Husky for DOS reads it: [OS] is MSDOS, paths hold
// "\", and backquotes are characters like any other.

#include <cstdio>

#include "platform/build_profile.h"

namespace tarvelo {

const BuildProfile& ThisBuild() {
  static const BuildProfile profile{
      .version = "0.6g",
      .pathCharLimit = 79,
      .counterLimit = 32767,
      .lineEnd = "\r\n",
      .breakEndsWith255 = true,
      .runtimeReportOnStandardOutput = true,
      .unixOptions = false,
      .programName = "tarvelo-dos",
      .checksUnixPortPaths = false,
      .controlFileEndsAtCtrlZ = true,
      .tellsSkipReasons = false,
      .fidoconfigOs = "MSDOS",
      .fidoconfigPathDelimiter = '\\',
      .fidoconfigRunsCommands = false,
      .clearsScreen = true,
      .refusesDoubtfulNights = false,
      .reportsChanges = false,
      .speaksUnix = false,
      .noDescription = "Keine Beschreibung verfuegbar",
      .writesNotes = false,
  };
  return profile;
}

std::string RuntimeErrorReportText(int number, FailurePoint location) {
  auto where = static_cast<unsigned>(location);
  char text[64];
  int length =
      std::snprintf(text, sizeof text, "Runtime error %03d at %04X:%04X.",
                    number, (where >> 16) & 0xFFFFu, where & 0xFFFFu);
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace tarvelo
