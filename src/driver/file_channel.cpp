/*
 * Wraps the platform's file calls, which answer with DOS-style codes, so that a failed open or
 * creation becomes a thrown RunError naming the file, and the platform's notes become warning
 * lines. Opens that must succeed pass CheckPathName first, while the checks on the file to be
 * replaced quietly step aside for paths they cannot judge. TosserFilesOnDisk hands the same
 * reading steps to the tosser's readers as callbacks.
 */
#include "driver/file_channel.h"

#include <memory>
#include <vector>

#include "driver/run_log.h"
#include "model/run_error.h"
#include "platform/build_profile.h"
#include "platform/file_identity.h"
#include "readers/input_lines.h"

namespace tarvelo {
namespace {

// A limit of 0 means the build sets none. With a limit of 79, say, a path of 79 bytes passes and
// one of 80 does not.
bool IsNameableByBuild(const std::string& path) {
  std::size_t limit = ThisBuild().pathCharLimit;
  return limit == 0 || path.size() <= limit;
}

// A failed open or creation of `path` with the DOS-style `code` that the
// platform returned, and what the system said.
RunError FailedOpen(const std::string& path, int code) {
  // Takes the system error as it stands at this moment, so a caller has to get here before it
  // makes another file call.
  RunError error = FileError(code, LastFileSystemError());
  error.subject = path;
  return error;
}

void CheckPathName(const std::string& path) {
  if (!IsNameableByBuild(path))
    throw FailedOpen(path, FileErrorCode(kPathNotFound, 0));
  // The system would name the file by the text before the NUL alone.
  if (path.find('\0') != std::string::npos) {
    // No open is attempted for such a name, so the reason is put in words here.
    RunError error = FailedOpen(path, FileErrorCode(kPathNotFound, 0));
    error.reason = "the name holds a NUL byte, which no file name can";
    throw error;
  }
}

void WriteNotes(OutputFile& file) {
  for (const std::string& note : file.notes) {
    WriteConsoleLine("Warning: " + note);
  }
  // The same file passes here after its creation, its sync and its close; clearing the notes keeps
  // one from being told twice.
  file.notes.clear();
}

}  // namespace

void WriteReadingLine(const std::string& path) {
  WriteProgressConsoleLine("Reading " + ConsoleFileName(path) + "...");
}

void WriteWritingLine(const std::string& path) {
  WriteProgressConsoleLine("Writing " + ConsoleFileName(path, true) + "...");
}

void WriteCheckingLine(const std::string& path) {
  WriteProgressConsoleLine("Checking " + ConsoleFileName(path, true) + "...");
}

InputFile OpenInputFile(const std::string& path) {
  CheckPathName(path);
  InputFile file;
  if (int code = OpenFileForReading(path, file)) throw FailedOpen(path, code);
  return file;
}

std::optional<InputFile> OpenInputFileIfThere(const std::string& path) {
  CheckPathName(path);
  InputFile file;
  int code = OpenFileForReading(path, file);
  // Only this code counts as absence; a missing directory, like other failures, still throws.
  if (code == kFileNotFound) return std::nullopt;
  if (code != 0) throw FailedOpen(path, code);
  return file;
}

OutputFile CreateOutputFile(const std::string& path, OutputRole role) {
  CheckPathName(path);
  OutputFile file;
  if (int code = CreateFileForWriting(path, file, role)) {
    throw FailedOpen(path, code);
  }
  WriteNotes(file);
  return file;
}

void TryOutputFile(const std::string& path, OutputRole role) {
  CheckPathName(path);
  std::vector<std::string> notes;
  if (int code = TryFileForWriting(path, notes, role)) {
    throw FailedOpen(path, code);
  }
  for (const std::string& note : notes) WriteConsoleLine("Warning: " + note);
}

void CloseOutputFile(OutputFile& file) {
  CloseFileForWriting(file);
  WriteNotes(file);
}

void SyncOutputFile(OutputFile& file) {
  SyncFileForWriting(file);
  WriteNotes(file);
}

std::optional<WholeInput> ReadPreviousFile(const std::string& path) {
  // The empty path is ruled out before the open, which would take it for standard input.
  if (path.empty() || NamesHeldDescriptor(path) || !IsRegularFile(path)) {
    return std::nullopt;
  }
  InputFile file = OpenInputFile(path);
  WholeInput input = ReadWholeInput(file);
  CloseInputFile(file);
  return input;
}

ReplacedOpen OpenReplacedFile(const std::string& path) {
  if (path.empty() || !IsNameableByBuild(path) || NamesHeldDescriptor(path) ||
      !IsRegularFile(path)) {
    return {};
  }
  InputFile file;
  // The failure is returned, not thrown, so that callers can differ: ReadReplacedControlFile keeps
  // the reason, while TakeReplacedFileNames goes on as if there were no file. On success the
  // caller has to close the file.
  if (OpenFileForReading(path, file) != 0) return {{}, file.systemError};
  return {file, 0};
}

void CheckNotAnInput(const std::string& path) {
  if (path.empty() || !IsNameableByBuild(path) || NamesHeldDescriptor(path)) {
    return;
  }
  if (FindInputNamed(path)) throw WritesAnInputError(path);
}

void CheckNamesFileApart(const std::string& namesPath,
                         const std::string& path) {
  if (path.empty() || !IsNameableByBuild(path) || NamesHeldDescriptor(path)) {
    return;
  }
  // Equal text settles it without asking the system. Otherwise both paths must yield an identity,
  // since an empty one on either side counts as different.
  bool same = namesPath == path;
  if (!same) {
    const std::optional<FileIdentity> names = IdentifyFile(namesPath);
    same = names && names == IdentifyFile(path);
  }
  if (same) throw NamesTheWrittenFileError(namesPath);
}

WholeInput ReadWholeInputPhase(const std::string& path) {
  WriteReadingLine(path);
  return OnFile(path, RunError::Stream::kInput, [&] {
    InputFile file = OpenInputFile(path);
    WholeInput input = ReadWholeInput(file);
    CloseInputFile(file);
    return input;
  });
}

void WarnOfCutLastLine(const std::string& path, std::string_view text) {
  if (!EndsWithoutLineEnd(text)) return;
  WriteConsoleLine("Warning: " + (path.empty() ? "standard input" : path) +
                   ": its last line has no line end; the file may have been "
                   "cut");
}

TosserFiles TosserFilesOnDisk() {
  return {[](const std::string& path) -> std::optional<FileIdentity> {
            if (!IsNameableByBuild(path)) return std::nullopt;
            return IdentifyFile(path);
          },
          [](const std::string& path) {
            auto input =
                std::make_shared<WholeInput>(ReadWholeInputPhase(path));
            // The text and both callbacks refer to the input by this plain pointer, because
            // `input` itself is moved into the TosserFile below. They hold good as long as that
            // shared owner lives.
            WholeInput* held = input.get();
            WarnOfCutLastLine(path, held->text);
            return TosserFile{held->text,
                              [held](std::size_t from, std::size_t to) {
                                ForgetReadBytes(*held, from, to);
                              },
                              std::move(input),
                              [held] { CloseWholeInputDescriptor(*held); }};
          }};
}

// The source keeps a reference to `file`, which therefore has to outlive it, as it does in
// ReadInputPhase.
LineSource LineSourceFromFile(InputFile& file) {
  return LineSourceFromFill([&file](char* into, std::size_t room) {
    return ReadFromFile(file, into, room);
  });
}

}  // namespace tarvelo
