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
// directory "Path not found".
int FileErrorCodeFromErrno(int err, const std::string& path);

// The system's own words for its error number `err` ("Permission denied").
std::string SystemErrorText(int err);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_FILE_ERRORS_H_
