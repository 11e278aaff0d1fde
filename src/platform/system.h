#ifndef TARVELO_PLATFORM_SYSTEM_H_
#define TARVELO_PLATFORM_SYSTEM_H_

// The operating system as the program sees it: the console, the files it
// reads and the file it writes, and the interrupt. The error codes returned
// here are the ones DOS and OS/2 give for a failed open, so the console shows
// the same messages on every system.

#include <cstddef>
#include <memory>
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

// Writes `text` as it stands to the console (standard error).
void WriteConsoleText(std::string_view text);

// Writes `text` as it stands to standard output (the usage and version texts
// that a user asked for).
void WriteStandardOutput(std::string_view text);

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

// An input file held whole in memory: a regular file is mapped (its pages
// come and go with the system's file cache), anything else is read. A mapped
// file that cannot be read ends the run with the report of a read error, as
// a failed read does.
// The bytes stay valid while the WholeInput lives, also after the file is
// closed.
struct WholeInput {
  std::string_view text;
  void* mapping = nullptr;
  std::size_t mappingSize = 0;
  std::unique_ptr<char[]> heap;

  WholeInput() = default;
  WholeInput(WholeInput&& other) noexcept;
  WholeInput& operator=(WholeInput&& other) noexcept;
  WholeInput(const WholeInput&) = delete;
  WholeInput& operator=(const WholeInput&) = delete;
  ~WholeInput();
};

// Reads the open file whole. A read error ends the run with a run-time
// error.
WholeInput ReadWholeInput(InputFile& file);

// Tells the system that the bytes [from, to) of `input` are read and need
// not stay in memory; reading them again later is allowed. Only a mapped
// input gives memory back.
void ForgetReadBytes(const WholeInput& input, std::size_t from, std::size_t to);

// True when `path` names a regular file (through a symbolic link too).
bool IsRegularFile(const std::string& path);

struct OutputFile {
  int fd = -1;
  // A regular file is written under a temporary name beside it and renamed
  // over it once complete: the sysop's previous file stays whole until then.
  std::string target;
  std::string temporary;  // empty: written directly
};

// Creates `path` for writing, or empties it; an empty path is standard
// output. Returns 0, or the code of the failure that a direct creation
// gives (a missing directory 3, a read-only file or directory 5).
//
// A regular file (or one that does not exist yet) is not touched here: the
// bytes go to a temporary file in its directory, which CloseOutputFile
// renames over it. Anything else (a device, a pipe) is written directly, and
// so is a writable file in a directory that takes no new files.
int CreateFileForWriting(const std::string& path, OutputFile& file);

// Writes all bytes or ends the run: 101 when the file cannot take them
// (a full disk, a size limit, a quota).
void WriteToFile(OutputFile& file, const char* bytes, std::size_t count);

// Closes the control file and puts it in place; a failure ends the run with
// a run-time error and leaves the previous file as it was.
void CloseOutputFile(OutputFile& file);

// Removes the temporary control file of a run that ends early, so that
// nothing but the previous file is left.
void DiscardPendingOutput();

// Sets up what Ctrl-Break and the other interrupts do: the temporary control
// file goes first; then the DOS build ends with 255 on Ctrl-Break, and
// otherwise the signal ends the process as usual. A file size limit makes a
// write fail (101) instead of killing the run.
void InstallInterruptHandling();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_SYSTEM_H_
