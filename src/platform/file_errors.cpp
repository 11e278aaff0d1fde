/*
 * Turns the errno of a failed open into a DOS-style code and keeps the errno itself per thread, so
 * that a caller can ask for it right after the failure.
 */
#include "platform/file_errors.h"

#include <errno.h>
#include <string.h>

#include "platform/posix_io.h"

namespace tarvelo {
namespace {

thread_local int lastFileSystemError = 0;

int CodeOf(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      // ENOENT does not tell a missing file from a missing directory, so the directory is looked
      // up.
      return DirectoryExists(DirectoryOf(path)) ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kAccessDenied;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case ENOMEM:
      return kNotEnoughMemory;
    default:
      return kGeneralFailure;
  }
}

}  // namespace

int FileErrorCodeFromErrno(int err, const std::string& path) {
  // CodeOf finishes before `err` is recorded, so its directory lookup cannot replace the recorded
  // value.
  return FileErrorCode(CodeOf(err, path), err);
}

int FileErrorCode(int code, int err) {
  lastFileSystemError = err;
  return code;
}

int LastFileSystemError() { return lastFileSystemError; }

std::string SystemErrorText(int err) {
  char text[256];
  // The GNU strerror_r, which may hand back a text of its own.
  return ::strerror_r(err, text, sizeof text);
}

}  // namespace tarvelo
