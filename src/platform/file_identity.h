#ifndef TARVELO_PLATFORM_FILE_IDENTITY_H_
#define TARVELO_PLATFORM_FILE_IDENTITY_H_

// Which file a path names, the same for every name of one file (a link, a
// path through "..", a second hard link), so that a reader can tell a file
// it is reading already.

#include <cstdint>
#include <optional>
#include <string>

namespace tarvelo {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file at `path` (an empty path: standard input), or
// nothing when no file can be found there.
std::optional<FileIdentity> IdentifyFile(const std::string& path);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_FILE_IDENTITY_H_
