/*
 * Works out which file a path really stands for, makes up a temporary name beside it, and carries
 * the old file's owner, group and mode over to its successor. The link walk comes first, because
 * the temporary has to lie in the directory of the final target: a rename cannot cross file
 * systems. Attributes are set through the open descriptor, while the directory sync only has a use
 * once the rename is done. Failures of those last two steps become notes in the `OutputFile`, not
 * return codes.
 */
#include "platform/replaced_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_errors.h"
#include "platform/posix_io.h"

namespace tarvelo {
namespace {

// As many links as the system itself follows before it gives up.
constexpr int kLinkHops = 40;

// The descriptor that `path` names, or -1: "/dev/stdout", "/dev/stderr",
// "/dev/fd/N" or "/proc/self/fd/N" (or thread-self, or the process's own
// number), also written with doubled slashes or "." steps.
int DescriptorNamedBy(const std::string& path) {
  if (path.empty() || path[0] != '/') return -1;
  std::string plain;
  // Rebuilds the path step by step, so "//dev/./fd/3" becomes "/dev/fd/3". A ".." step is kept as
  // it is, and such a path matches none of the names below.
  for (std::size_t at = 0; at < path.size();) {
    std::size_t end = std::min(path.find('/', at), path.size());
    std::string_view step(path.data() + at, end - at);
    if (!step.empty() && step != ".") {
      plain += '/';
      plain += step;
    }
    at = end + 1;
  }
  if (plain == "/dev/stdout") return STDOUT_FILENO;
  if (plain == "/dev/stderr") return STDERR_FILENO;
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
  std::string_view number;
  for (std::string_view folder :
       {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
        std::string_view("/proc/thread-self/fd/"), std::string_view(own)}) {
    if (plain.starts_with(folder)) {
      number = std::string_view(plain).substr(folder.size());
    }
  }
  // The system names a descriptor by its number without leading zeros.
  if (number.empty() || number.size() > 9 ||
      (number.size() > 1 && number[0] == '0')) {
    return -1;
  }
  // At most nine digits get here, so the value fits an int. A rest such as "3/x" fails on its
  // slash.
  int descriptor = 0;
  for (char digit : number) {
    if (digit < '0' || digit > '9') return -1;
    descriptor = descriptor * 10 + (digit - '0');
  }
  return descriptor;
}

// A mode as `ls -l` users write it in octal: "0640".
std::string ModeText(mode_t mode) {
  char text[16];
  int length =
      std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// The bytes a name in `directory` may have: 255 on most file systems, fewer
// on some (an encrypted home directory takes 143).
std::size_t NameLimitIn(const std::string& directory) {
  long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace

std::string TemporaryNameFor(const std::string& target) {
  std::size_t slash = target.rfind('/');
  std::string directory =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string name =
      slash == std::string::npos ? target : target.substr(slash + 1);
  // Two dots and six X make 8 bytes: with a limit of 255, a name of up to 247 bytes stays whole.
  constexpr std::size_t kAdded = sizeof ".." - 1 + sizeof "XXXXXX" - 1;
  const std::size_t limit = NameLimitIn(DirectoryOf(target));
  if (limit > kAdded && name.size() > limit - kAdded) {
    std::size_t cut = limit - kAdded;
    // Steps back while the first byte to be dropped continues a UTF-8 character. With a limit of
    // 143 the cut starts at 135; if a two-byte character fills bytes 134 and 135, it moves to 134.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    name.resize(cut);
  }
  return directory + "." + name + ".XXXXXX";
}

int FollowLinks(const std::string& path, std::string& target, int& descriptor) {
  target = path;
  for (int hop = 0; hop < kLinkHops; ++hop) {
    descriptor = DescriptorNamedBy(target);
    if (descriptor >= 0) return 0;
    struct stat link {};
    // Any failure of lstat ends the walk as well, so a result of 0 does not prove that the target
    // exists or can be reached.
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      return 0;
    }
    char to[4096];
    ssize_t length = ::readlink(target.c_str(), to, sizeof to);
    if (length < 0) return FileErrorCodeFromErrno(errno, target);
    // readlink cuts a long text without saying so, so a full buffer counts as too long.
    if (length == 0 || length == sizeof to) {
      return FileErrorCode(kPathNotFound, ENAMETOOLONG);
    }
    std::string next(to, static_cast<std::size_t>(length));
    std::size_t slash = target.rfind('/');
    // A relative link counts from the directory of the link itself: "a/b" pointing to "../c" gives
    // "a/../c".
    if (next[0] != '/' && slash != std::string::npos) {
      next.insert(0, target, 0, slash + 1);
    }
    target = std::move(next);
  }
  return FileErrorCodeFromErrno(ELOOP, path);
}

void KeepAttributes(int fd, OutputFile& file) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return;
  const std::string& name = file.target;
  // Owner and group are changed in separate calls, so that a refused owner does not cost the
  // group.
  if (file.replacesFile && now.st_uid != file.owner &&
      ::fchown(fd, file.owner, static_cast<gid_t>(-1)) != 0) {
    file.notes.push_back(name + ": owner " + std::to_string(file.owner) +
                         " could not be kept, the new file is owned by " +
                         std::to_string(now.st_uid));
  }
  if (file.replacesFile && now.st_gid != file.group &&
      ::fchown(fd, static_cast<uid_t>(-1), file.group) != 0) {
    file.notes.push_back(name + ": group " + std::to_string(file.group) +
                         " could not be kept, the new file has group " +
                         std::to_string(now.st_gid));
  }
  // After the owner: a change of owner clears the set-id bits.
  bool kept = ::fchmod(fd, file.mode) == 0 && ::fstat(fd, &now) == 0 &&
              (now.st_mode & 07777) == file.mode;
  // fchmod can succeed and still drop the set-group-id bit, so the mode read back decides: 2755
  // wanted and 0755 found gives a note.
  if (!kept && file.replacesFile && ::fstat(fd, &now) == 0) {
    file.notes.push_back(name + ": mode " + ModeText(file.mode) +
                         " could not be kept, the new file has mode " +
                         ModeText(now.st_mode & 07777));
  }
}

void SyncDirectory(OutputFile& file) {
  std::string directory = DirectoryOf(file.target);
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // EINVAL means that the file system cannot sync a directory, which is not worth a note.
  bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
  if (fd >= 0) ::close(fd);
  if (!synced) {
    file.notes.push_back(directory +
                         ": directory could not be synced, after a power cut "
                         "the old file may come back");
  }
}

}  // namespace tarvelo
