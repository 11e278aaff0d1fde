#include "driver/error_report.h"

#include <errno.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "driver/run_log.h"
#include "platform/build_profile.h"
#include "platform/system.h"

namespace tarvelo {
namespace {

struct FileErrorEntry {
  int code;
  const char* message;
};

const FileErrorEntry kFileErrorTable[] = {
    {2, "File not found"},    {3, "Path not found"},
    {5, "Access denied"},     {6, "Invalid handle"},
    {8, "Not enough memory"}, {10, "Invalid environment"},
    {11, "Invalid format"},   {18, "No more files"},
};

// The file the run writes, as far as the run has come with it.
struct WrittenFileState {
  bool known = false;
  std::string path;
  bool begun = false;
  bool direct = false;
  bool complete = false;
};
WrittenFileState written;

int ReportFileError(int code) {
  WriteConsoleLine("An error has occured ! Error is : ");
  if (const char* message = FileErrorMessage(code)) WriteConsoleLine(message);
  return 1;
}

std::string Reason(const RunError& error);

// "<file>, line <n>: <reason>", as hpt names a line it refuses.
std::string AtLine(const RunError& error) {
  return error.subject + ", line " + std::to_string(error.number) + ": " +
         error.reason;
}

// The DOS and OS/2 builds' report.
int ReportAsBefore(const RunError& error) {
  WriteHeldProgressLine();
  switch (error.kind) {
    case RunError::Kind::kFileError:
      return ReportFileError(error.number);
    case RunError::Kind::kIncludedWhileRead:
      WriteConsoleLine(error.subject + ": included while it is read");
      return 1;
    case RunError::Kind::kIncludedTooDeeply:
      WriteConsoleLine(error.subject + ": included too deeply");
      return 1;
    case RunError::Kind::kChangedWhileRead:
      // An empty path is standard input, a file given as `< file`.
      WriteConsoleLine(
          (error.subject.empty() ? "standard input" : error.subject) +
          ": changed while it was read; nothing written");
      return 1;
    case RunError::Kind::kRefusedLine:
      WriteConsoleLine(AtLine(error) +
                       "; hpt refuses this line, nothing is written");
      return 1;
    case RunError::Kind::kUnclearKeptLine:
      WriteConsoleLine(AtLine(error) + "; the file is left as it was");
      return 1;
    case RunError::Kind::kWritesAnInput:
      WriteConsoleLine(error.subject + ": " + Reason(error) +
                       "; nothing written");
      return 1;
    case RunError::Kind::kUnknownKeyword:
      WriteConsoleLine(AtLine(error) +
                       "; hpt refuses this configuration, nothing is written");
      return 1;
    case RunError::Kind::kRuntimeError:
      break;
  }
  WriteRuntimeErrorReport(error.number, error.location);
  return error.number;
}

// What the system said, as the C library words it (the program sets no
// locale, so in English).
std::string SystemText(int err) {
  std::string text = std::strerror(err);
  // The size limit a shell's `ulimit -f` sets gives the same error as the
  // file system's largest file.
  if (err == EFBIG) text += " (a file size limit, such as ulimit -f sets)";
  return text;
}

std::string RuntimeReason(const RunError& error) {
  switch (error.location) {
    case FailurePoint::kMemory:
      return "out of memory";
    case FailurePoint::kCounterOverflow:
      return "more areas, groups or table entries than this build counts (" +
             std::to_string(ThisBuild().counterLimit) + ")";
    case FailurePoint::kInputTooLarge:
      return "no regular file, and longer than the " +
             std::to_string(kInputReadLimit >> 20) +
             " MiB the run reads of one";
    default:
      break;
  }
  if (!error.reason.empty()) return error.reason;
  if (error.systemError != 0) return SystemText(error.systemError);
  if (error.number == kDiskReadError) return "a read error";
  if (error.number == kDiskWriteError) return "a write error";
  return "run-time error " + std::to_string(error.number);
}

std::string FileErrorReason(const RunError& error) {
  if (!error.reason.empty()) return error.reason;
  if (error.systemError != 0) return SystemText(error.systemError);
  if (const char* message = FileErrorMessage(error.number)) return message;
  return "cannot be opened (DOS error " + std::to_string(error.number) + ")";
}

std::string Reason(const RunError& error) {
  switch (error.kind) {
    case RunError::Kind::kFileError:
      return FileErrorReason(error);
    case RunError::Kind::kRuntimeError:
      return RuntimeReason(error);
    case RunError::Kind::kIncludedWhileRead:
      return "included while it is read: the Include lines make a loop";
    case RunError::Kind::kIncludedTooDeeply:
      return "included too deeply" +
             (error.reason.empty() ? "" : ": " + error.reason);
    case RunError::Kind::kChangedWhileRead:
      return "changed while it was read";
    case RunError::Kind::kRefusedLine:
      return error.reason + "; hpt refuses this line";
    case RunError::Kind::kUnclearKeptLine:
      return error.reason;
    case RunError::Kind::kWritesAnInput:
      if (!error.reason.empty()) return error.reason;
      return "is one of the files this run reads";
    case RunError::Kind::kUnknownKeyword:
      return error.reason + "; hpt refuses this configuration";
  }
  return error.reason;
}

// The file the failure befell, as the console names it, with the line for
// the kinds that point at one.
std::string FailedFile(const RunError& error) {
  std::string name = error.subject;
  if (error.stream == RunError::Stream::kInput) name = "standard input";
  if (error.stream == RunError::Stream::kOutput) name = "standard output";
  if (error.kind == RunError::Kind::kRefusedLine ||
      error.kind == RunError::Kind::kUnclearKeptLine ||
      error.kind == RunError::Kind::kUnknownKeyword) {
    name += " line " + std::to_string(error.number);
  }
  return name;
}

std::string Where(const RunError& error, const ErrorScene& scene) {
  std::string where;
  if (!error.includedFrom.empty()) {
    where = "included from " + error.includedFrom + " line " +
            std::to_string(error.includeLine);
  }
  // Where a name was looked for matters where it was not found or could
  // not be opened; a file once open is the one the run had.
  const bool relative = error.kind == RunError::Kind::kFileError &&
                        !error.subject.empty() && error.subject[0] != '/';
  if (relative && !scene.workingFolder.empty()) {
    if (!where.empty()) where += ", ";
    where += "relative to " + scene.workingFolder;
  }
  return where.empty() ? where : " (" + where + ")";
}

std::string OutcomeText(const ErrorScene& scene) {
  switch (scene.outcome) {
    case WrittenOutcome::kNothing:
      break;
    case WrittenOutcome::kOldFileKept:
      return scene.writtenFile + " is left as it was";
    case WrittenOutcome::kDamaged:
      return scene.writtenFile + " is damaged (see the warning above)";
    case WrittenOutcome::kIncomplete:
      return "what " + scene.writtenFile + " was given is incomplete";
    case WrittenOutcome::kComplete:
      return scene.writtenFile + " is written";
  }
  return "nothing written";
}

std::string WorkingFolder() {
  char folder[4096];
  return ::getcwd(folder, sizeof folder) ? std::string(folder) : "";
}

// What a failure now would leave; `undone` once what was pending of the
// written file is undone.
ErrorScene SceneNow(bool undone = true) {
  ErrorScene scene;
  scene.workingFolder = WorkingFolder();
  if (!written.known) return scene;
  scene.writtenFile = ConsoleFileName(written.path, true);
  if (written.complete) {
    scene.outcome = WrittenOutcome::kComplete;
  } else if (written.begun && written.direct) {
    scene.outcome = WrittenOutcome::kIncomplete;
  } else if (undone && DiscardLeftDamage()) {
    scene.outcome = WrittenOutcome::kDamaged;
  } else if (!written.path.empty() &&
             written.path.find('\0') == std::string::npos &&
             !NamesHeldDescriptor(written.path) &&
             IsRegularFile(written.path)) {
    // The run puts its new file in place last, and what it began of it is
    // undone by now: a file at the path is the one it found.
    scene.outcome = WrittenOutcome::kOldFileKept;
  }
  return scene;
}

int ExitCodeOf(const RunError& error) {
  return error.kind == RunError::Kind::kRuntimeError ? error.number : 1;
}

}  // namespace

const char* FileErrorMessage(int code) {
  for (const FileErrorEntry& entry : kFileErrorTable) {
    if (entry.code == code) return entry.message;
  }
  // Null makes ReportFileError stop after its first line, as for code 4, which the table lacks.
  return nullptr;
}

std::string UnixErrorLine(const RunError& error, const ErrorScene& scene) {
  std::string line = std::string(ThisBuild().programName) + ": ";
  if (NamesFile(error)) line += FailedFile(error) + ": ";
  // A run that would write over one of its inputs has touched nothing.
  const std::string outcome = error.kind == RunError::Kind::kWritesAnInput
                                  ? "nothing written"
                                  : OutcomeText(scene);
  return line + Reason(error) + Where(error, scene) + "; " + outcome;
}

void PrepareReadFaultReport() {
  if (!ThisBuild().speaksUnix) return;
  const ErrorScene scene = SceneNow(false);
  SetReadFaultLine(std::string(ThisBuild().programName) + ": ",
                   ConsoleFileName("", false),
                   ": cut short while it was read, or unreadable; " +
                       OutcomeText(scene) + ThisBuild().lineEnd);
}

void NoteWrittenFile(const std::string& path) {
  written = WrittenFileState{};
  written.known = true;
  written.path = path;
  PrepareReadFaultReport();
}

void NoteWrittenFileBegun(bool direct) {
  written.begun = true;
  written.direct = direct;
  PrepareReadFaultReport();
}

void NoteWrittenFileComplete() {
  written.complete = true;
  PrepareReadFaultReport();
}

int ReportRunError(const RunError& error) {
  if (!ThisBuild().speaksUnix) return ReportAsBefore(error);
  WriteConsoleLine(UnixErrorLine(error, SceneNow()));
  return ExitCodeOf(error);
}

}  // namespace tarvelo
