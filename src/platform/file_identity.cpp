#include "platform/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tarvelo {

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
  // No file has a NUL in its name; the text before it names another.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  struct stat info {};
  int result =
      path.empty() ? ::fstat(STDIN_FILENO, &info) : ::stat(path.c_str(), &info);
  if (result != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace tarvelo
