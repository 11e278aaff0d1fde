#ifndef TARVELO_DRIVER_FILE_CHANNEL_H_
#define TARVELO_DRIVER_FILE_CHANNEL_H_

#include <optional>
#include <string>

#include "platform/system.h"
#include "readers/line_reader.h"
#include "readers/tosser/squish_config.h"

namespace tarvelo {

// Opens an existing file read-only; an empty path is standard input. A
// failed open ends the run with its file error (ReportFileError). A path
// longer than the build names files by fails as "Path not found": the
// shorter name would be another file.
InputFile OpenInputFile(const std::string& path);

// Creates the control file or empties it; an empty path is standard output.
// Fails like OpenInputFile. What the sysop should know of the file (that
// it is written in place) follows as "Warning: " lines.
OutputFile CreateOutputFile(const std::string& path);

// What --check does in place of CreateOutputFile: tries what the creation
// would try first, leaves nothing behind, and fails and warns as the
// creation would.
void TryOutputFile(const std::string& path);

// Closes the control file and puts it in place, then writes the "Warning: "
// lines of what the replace could not keep or make durable.
void CloseOutputFile(OutputFile& file);

// The bytes of the regular file at `path`, or nothing when there is none (or
// the path names a device, a pipe or a descriptor the run holds). A file
// that is there but cannot be opened fails like OpenInputFile.
std::optional<WholeInput> ReadPreviousFile(const std::string& path);

// The control file that a new one replaces, open, or why it is not.
struct ReplacedOpen {
  std::optional<InputFile> file;
  // The system's error number where the file is there but its open failed
  // (0 otherwise).
  int systemError = 0;
};

// Opens the control file that a new one replaces, which is read to tell
// what the new one changes: nothing when there is none, it is no regular
// file, or the build cannot name it, and none when the path names a
// descriptor the run holds (/dev/stdout appending to the nightly log holds
// the earlier nights' files, not one to replace). A regular file that cannot
// be opened gives its error number.
ReplacedOpen OpenReplacedFile(const std::string& path);

// The files of the tosser's set-up as a run reaches them: each after its
// progress line, opened by the rules of OpenInputFile and read whole. A path
// that the build cannot name is not told apart from others: its open fails.
TosserFiles TosserFilesOnDisk();

// A line source on an open input file.
LineSource LineSourceFromFile(InputFile& file);

// Writes the progress line `verb` + path + "..." that precedes every open
// (not with --quiet).
void WriteProgressLine(const char* verb, const std::string& path);

// Writes the progress line "Reading <path>...", opens the file, reads it
// whole and closes it.
WholeInput ReadWholeInputPhase(const std::string& path);

// Writes the progress line "Reading <path>...", opens the file, hands its
// lines to `read` and closes it.
template <typename Reader>
void ReadInputPhase(const std::string& path, Reader&& read) {
  WriteProgressLine("Reading ", path);
  InputFile file = OpenInputFile(path);
  LineSource in = LineSourceFromFile(file);
  read(in);
  CloseInputFile(file);
}

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_FILE_CHANNEL_H_
