#ifndef TARVELO_MODEL_RUN_ERROR_H_
#define TARVELO_MODEL_RUN_ERROR_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace tarvelo {

// Where a run-time error happened. The report shows it in hexadecimal, so each
// failing operation has a value of its own: a high half for the file or the
// resource, a low half for the operation.
enum class FailurePoint : std::uint32_t {
  kReadInput = 0x00010100,
  kCloseInput = 0x00010200,
  kInputTooLarge = 0x00010300,
  kWriteControlFile = 0x00020100,
  kCloseControlFile = 0x00020200,
  kReplaceControlFile = 0x00020300,
  kWriteNamesFile = 0x00040100,
  kCloseNamesFile = 0x00040200,
  kReplaceNamesFile = 0x00040300,
  kMemory = 0x00030100,
  kCounterOverflow = 0x00030200,
};

// The one way a run ends early. `main` alone turns it into console text and
// an exit code; nothing below it prints the failure or exits.
struct RunError {
  enum class Kind {
    // A file could not be opened or created; `number` is its DOS-style
    // error code (2 file not found, 3 path not found, 5 access denied, ...),
    // `subject` the file where it is known (every input's open gives it).
    kFileError,
    // Any other failure of a file operation, or no memory; `number` is the
    // run-time error number and the exit code (101 disk full, 203 memory).
    kRuntimeError,
    // A file of the tosser's set-up includes one that is being read
    // already, which would never end; `subject` is the included path.
    kIncludedWhileRead,
    // Files of the tosser's set-up include each other deeper than the walk
    // follows; `subject` is the path of the Include that goes too deep.
    kIncludedTooDeeply,
    // An input is not what it was when the run opened it: the control file
    // would mix what it held before and after. `subject` is its path.
    kChangedWhileRead,
    // A line of the tosser's fidoconfig that Husky refuses, so that the
    // tosser does not run on that set-up either: `subject` is the file,
    // `number` the line, `reason` what Husky finds wrong with it.
    kRefusedLine,
    // A line of the areas.toml that the new one replaces that cannot be
    // told to be the sysop's or the run's own, so that the sysop's areas
    // could be lost: `subject` is the file, `number` the line, `reason`
    // what is wrong with it.
    kUnclearKeptLine,
    // A keyword line of the fidoconfig whose first word is no keyword that
    // hpt knows: hpt refuses the whole configuration and tosses nothing.
    // `subject` is the file, `number` the line, `reason` says which word.
    kUnknownKeyword,
    // The file the run would write is one that it reads (the
    // configuration, the area list, a file of the tosser's set-up or of the
    // fidoconfig): `subject` is its path as the configuration names it;
    // `reason`, where it is not empty, says so in other words.
    kWritesAnInput,
  };
  // The standard stream a failure befell, where `subject` is empty because
  // the file is one of them.
  enum class Stream { kNone, kInput, kOutput };
  Kind kind;
  int number;
  FailurePoint location;
  std::string subject = {};
  std::string reason = {};
  // The system's error number behind a failed open, read or write (0 where
  // there is none), whose text a report may give as the reason.
  int systemError = 0;
  // For a file that another of the set-up includes: the including file and
  // the number of its line that names it (0 where no file includes it).
  std::string includedFrom = {};
  std::size_t includeLine = 0;
  Stream stream = Stream::kNone;
};

// Whether the failure names the file it befell: a path, or a standard
// stream.
inline bool NamesFile(const RunError& error) {
  return !error.subject.empty() || error.stream != RunError::Stream::kNone;
}

// Names the file at `path` (`stream` where the path is empty) as the one
// the failure befell, unless it names one already: a failure of a read or
// a write, or of the memory, knows no file of its own, and the phase that
// handles the file gives it.
inline void NameFailedFile(RunError& error, const std::string& path,
                           RunError::Stream stream) {
  if (NamesFile(error)) return;
  error.subject = path;
  if (path.empty()) error.stream = stream;
}

// `systemError` is the errno behind the code, 0 where there is none.
inline RunError FileError(int code, int systemError = 0) {
  RunError error{RunError::Kind::kFileError, code, FailurePoint::kReadInput};
  error.systemError = systemError;
  return error;
}

inline RunError RuntimeError(int number, FailurePoint location,
                             int systemError = 0) {
  RunError error{RunError::Kind::kRuntimeError, number, location};
  error.systemError = systemError;
  return error;
}

inline RunError IncludedWhileReadError(const std::string& path) {
  return RunError{RunError::Kind::kIncludedWhileRead, 1,
                  FailurePoint::kReadInput, path};
}

inline RunError IncludedTooDeeplyError(const std::string& path) {
  return RunError{RunError::Kind::kIncludedTooDeeply, 1,
                  FailurePoint::kReadInput, path};
}

// An empty `path` is standard input.
inline RunError ChangedWhileReadError(const std::string& path) {
  RunError error{RunError::Kind::kChangedWhileRead, 1, FailurePoint::kReadInput,
                 path};
  if (path.empty()) error.stream = RunError::Stream::kInput;
  return error;
}

inline RunError RefusedLineError(const std::string& file, int line,
                                 std::string reason) {
  return RunError{RunError::Kind::kRefusedLine, line, FailurePoint::kReadInput,
                  file, std::move(reason)};
}

inline RunError UnclearKeptLineError(const std::string& file, int line,
                                     std::string reason) {
  return RunError{RunError::Kind::kUnclearKeptLine, line,
                  FailurePoint::kReadInput, file, std::move(reason)};
}

inline RunError UnknownKeywordError(const std::string& file, int line,
                                    std::string reason) {
  return RunError{RunError::Kind::kUnknownKeyword, line,
                  FailurePoint::kReadInput, file, std::move(reason)};
}

inline RunError WritesAnInputError(const std::string& path) {
  return RunError{RunError::Kind::kWritesAnInput, 1, FailurePoint::kReadInput,
                  path};
}

// KEEPNAMES names the file that MSGAREACTL names.
inline RunError NamesTheWrittenFileError(const std::string& path) {
  return RunError{RunError::Kind::kWritesAnInput, 1, FailurePoint::kReadInput,
                  path, "is also the file MSGAREACTL names"};
}

// Run-time error numbers of the program.
constexpr int kDiskReadError = 100;
constexpr int kDiskWriteError = 101;
constexpr int kOutOfMemory = 203;

}  // namespace tarvelo

#endif  // TARVELO_MODEL_RUN_ERROR_H_
