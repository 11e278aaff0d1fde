#ifndef TARVELO_PLATFORM_FILE_ERRORS_H_
#define TARVELO_PLATFORM_FILE_ERRORS_H_

// The error codes of a failed open or creation are the ones DOS and OS/2
// give, so the console shows the same messages on every system.

#include <string>

namespace tarvelo {

// DOS-style codes of a failed open or creation.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kNotEnoughMemory = 8;
constexpr int kGeneralFailure = 31;

// Maps the errno of a failed open of `path` to its DOS-style code: a file
// missing from a directory that is there is "File not found", a missing
// directory "Path not found". Records `err` as FileErrorCode does.
int FileErrorCodeFromErrno(int err, const std::string& path);

// Returns `code` and records `err` (0: none) as the system's error behind
// it: the DOS-style code alone loses what the system said.
int FileErrorCode(int code, int err);

// The system's error behind the last code that an open or creation of this
// thread returned, as errno is for the call that failed: read it right
// after the call.
int LastFileSystemError();
// The system's own words for its error number `err` ("Permission denied").
std::string SystemErrorText(int err);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_FILE_ERRORS_H_
