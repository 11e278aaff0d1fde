#include "platform/file_errors.h"

#include <errno.h>
#include <string.h>

#include "platform/posix_io.h"

namespace tarvelo {

int FileErrorCodeFromErrno(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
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

std::string SystemErrorText(int err) {
  char text[256];
  // The GNU strerror_r, which may hand back a text of its own.
  return ::strerror_r(err, text, sizeof text);
}

}  // namespace tarvelo
