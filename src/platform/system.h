#ifndef TARVELO_PLATFORM_SYSTEM_H_
#define TARVELO_PLATFORM_SYSTEM_H_

// The operating system as the program sees it: the console, the files it
// reads and the file it writes, and the interrupt. The error codes returned
// here are the ones DOS and OS/2 give for a failed open, so the console shows
// the same messages on every system.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/run_error.h"

namespace tarvelo {

// DOS-style codes of a failed open or creation.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kNotEnoughMemory = 8;
constexpr int kGeneralFailure = 31;

// Maps the errno of a failed open of `path` to its DOS-style code.
int FileErrorCodeFromErrno(int err, const std::string& path);

// Clears the screen, but only when the console is a terminal: a log of a
// nightly run holds no escape sequences.
void ClearConsoleScreen();

// Writes one console line (to standard error) with the build's line end.
void WriteConsoleLine(std::string_view text);

// Writes the run-time error report in the build's form to its stream.
void WriteRuntimeErrorReport(int number, FailurePoint location);

struct InputFile {
  int fd = -1;
};

// Opens an existing file read-only; an empty path is standard input.
// Returns 0, or the code of the failure. A directory is refused with
// "Access denied", as DOS and OS/2 refuse it.
int OpenFileForReading(const std::string& path, InputFile& file);

// Reads at most `room` bytes; returns 0 at the end of the file. A read error
// ends the run with a run-time error.
std::size_t ReadFromFile(InputFile& file, char* into, std::size_t room);

void CloseInputFile(InputFile& file);

struct OutputFile {
  int fd = -1;
};

// Creates `path` for writing, or empties it; an empty path is standard
// output. Returns 0, or the code of the failure.
int CreateFileForWriting(const std::string& path, OutputFile& file);

// Writes all bytes or ends the run: 101 when the file cannot take them.
void WriteToFile(OutputFile& file, const char* bytes, std::size_t count);

// Closes the control file; a failure ends the run with a run-time error.
void CloseOutputFile(OutputFile& file);

// Sets up what Ctrl-Break and the other interrupts do.
void InstallInterruptHandling();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_SYSTEM_H_
