/*
 * Moves whole buffers between memory and a descriptor through read and write calls that may stop
 * short, and answers two questions about paths. Failures come back in the return value with errno
 * kept for the caller, and descriptors are left open.
 */
#include "platform/posix_io.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace tarvelo {

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = ::write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that returns 0 sets no errno, so a code is given here; going round again could loop
    // without end.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

std::unique_ptr<char[]> ReadAllBytes(int fd, std::size_t& size,
                                     std::size_t limit) {
  struct stat info {};
  std::size_t room = 1u << 16;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // The 64 KiB on top of a regular file's size leave space for the final read that returns 0, so
    // a file that does not grow needs no second buffer.
    room += static_cast<std::size_t>(info.st_size);
  }
  room = std::max<std::size_t>(1, std::min(room, limit));
  auto bytes = std::make_unique_for_overwrite<char[]>(room);
  size = 0;
  for (;;) {
    if (size == room && room < limit) {
      // Comparing with half the limit keeps the doubling from overflowing: with a limit of 100000,
      // 65536 grows to 100000, not 131072.
      std::size_t grown = room <= limit / 2 ? room * 2 : limit;
      auto larger = std::make_unique_for_overwrite<char[]>(grown);
      std::memcpy(larger.get(), bytes.get(), size);
      bytes = std::move(larger);
      room = grown;
    }
    // Full at the limit: one byte more tells a longer file.
    const bool full = size == room;
    char probe;
    ssize_t got = full ? ::read(fd, &probe, 1)
                       : ::read(fd, bytes.get() + size, room - size);
    if (got == 0) return bytes;
    if (got < 0) {
      if (errno != EINTR) return nullptr;
      continue;
    }
    if (full) {
      errno = EFBIG;
      return nullptr;
    }
    size += static_cast<std::size_t>(got);
  }
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace tarvelo
