#ifndef TARVELO_DRIVER_FILE_CHANNEL_H_
#define TARVELO_DRIVER_FILE_CHANNEL_H_

#include <new>
#include <optional>
#include <string>

#include "model/run_error.h"
#include "platform/system.h"
#include "readers/line_reader.h"
#include "readers/tosser/squish_config.h"

namespace tarvelo {

// Opens an existing file read-only; an empty path is standard input. A
// failed open ends the run with its file error, which names the file and
// what the system said. A path longer than the build names files by fails
// as "Path not found": the shorter name would be another file.
InputFile OpenInputFile(const std::string& path);

// The same, or nothing where the file is not there ("File not found": its
// directory is).
std::optional<InputFile> OpenInputFileIfThere(const std::string& path);

// Creates the control file (or the names file, by `role`) or empties it; an
// empty path is standard output. Fails like OpenInputFile. What the sysop
// should know of the file (that it is written in place) follows as
// "Warning: " lines.
OutputFile CreateOutputFile(const std::string& path,
                            OutputRole role = OutputRole::kBoardFile);

// What --check does in place of CreateOutputFile: tries what the creation
// would try first, leaves nothing behind, and fails and warns as the
// creation would.
void TryOutputFile(const std::string& path,
                   OutputRole role = OutputRole::kBoardFile);

// Closes the control file and puts it in place, then writes the "Warning: "
// lines of what the replace could not keep or make durable.
void CloseOutputFile(OutputFile& file);

// Gives the file its mode, owner and group and puts it on the disk ahead of
// its close (SyncFileForWriting), with the "Warning: " lines of what could
// not be kept.
void SyncOutputFile(OutputFile& file);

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
// progress line, opened by the rules of OpenInputFile and read whole, then
// WarnOfCutLastLine. A path that the build cannot name is not told apart
// from others: its open fails.
TosserFiles TosserFilesOnDisk();

// Writes "Warning: <path>: its last line has no line end; the file may
// have been cut" (<path> "standard input" when it is empty) when `text`,
// the input file read from `path`, ends so (EndsWithoutLineEnd).
void WarnOfCutLastLine(const std::string& path, std::string_view text);

// A line source on an open input file.
LineSource LineSourceFromFile(InputFile& file);

// Writes the progress line "Reading <file>..." or "Writing <file>..." that
// precedes every open (not with --quiet), the file as the console names it.
void WriteReadingLine(const std::string& path);
void WriteWritingLine(const std::string& path);
// With --check: "Checking <file>...".
void WriteCheckingLine(const std::string& path);

// Ends the run (RunError kWritesAnInput) when `path`, the file the run is
// to write, is one of those it has read so far: the same path, or the same
// file by another name (a symbolic or a hard link). Standard output (an
// empty path), a descriptor the run holds and a path the build cannot name
// are no file read.
void CheckNotAnInput(const std::string& path);

// Ends the run (RunError kWritesAnInput) when the names file at `namesPath`
// is the file the run writes at `path`, by its path or by another name: the
// names file's rename would put names where the board reads its areas, and
// the names would be lost again the moment the control file replaced them.
void CheckNamesFileApart(const std::string& namesPath, const std::string& path);

// Runs `step` on the file at `path` and returns what it returns; a failure
// of it that names no file of its own (a read error, no memory) is told as
// that file's, `stream` where the path is empty.
template <typename Step>
decltype(auto) OnFile(const std::string& path, RunError::Stream stream,
                      Step&& step) {
  try {
    return step();
  } catch (RunError& error) {
    NameFailedFile(error, path, stream);
    throw;
  } catch (const std::bad_alloc&) {
    RunError error = RuntimeError(kOutOfMemory, FailurePoint::kMemory);
    NameFailedFile(error, path, stream);
    throw error;
  }
}

// Writes the progress line "Reading <path>...", opens the file, reads it
// whole and closes it.
WholeInput ReadWholeInputPhase(const std::string& path);

// Writes the progress line "Reading <path>...", opens the file, hands its
// lines to `read` and closes it.
template <typename Reader>
void ReadInputPhase(const std::string& path, Reader&& read) {
  WriteReadingLine(path);
  OnFile(path, RunError::Stream::kInput, [&] {
    InputFile file = OpenInputFile(path);
    LineSource in = LineSourceFromFile(file);
    read(in);
    CloseInputFile(file);
  });
}

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_FILE_CHANNEL_H_
