/*
 * Sorts errno values into a few DOS-style codes, looking at the disk only to settle an ambiguous
 * case.
 */
#include "platform/file_errors.h"

#include <errno.h>

#include "platform/posix_io.h"

namespace tarvelo {

int FileErrorCodeFromErrno(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      // ENOENT covers both a missing file and a missing directory, so the parent directory
      // decides.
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

}  // namespace tarvelo
