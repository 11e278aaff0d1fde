#ifndef TARVELO_PLATFORM_CONSOLE_H_
#define TARVELO_PLATFORM_CONSOLE_H_

// The console: standard error, with the build's line end. Text that the
// console does not take is passed over.

#include <string>
#include <string_view>
#include <vector>

#include "model/run_error.h"

namespace tarvelo {

// Clears the screen, but only when the console is a terminal: a log of a
// nightly run holds no escape sequences.
void ClearConsoleScreen();

// Writes one console line (to standard error) with the build's line end.
void WriteConsoleLine(std::string_view text);

// Writes each of `lines` as a console line, many at a time: a large set-up
// can give tens of thousands of warnings.
void WriteConsoleLines(const std::vector<std::string>& lines);

// Writes `text` as it stands to the console (standard error).
void WriteConsoleText(std::string_view text);

// Writes `text` as it stands to standard output (the usage and version texts
// that a user asked for).
void WriteStandardOutput(std::string_view text);

// Writes the run-time error report in the build's form to its stream.
void WriteRuntimeErrorReport(int number, FailurePoint location);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_CONSOLE_H_
