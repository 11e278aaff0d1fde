#ifndef TARVELO_PLATFORM_POSIX_IO_H_
#define TARVELO_PLATFORM_POSIX_IO_H_

// What the platform's files share of the system calls: writing a whole
// buffer to a descriptor, reading a whole file, and the directory part of a
// path.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tarvelo {

// Writes everything, retrying after interrupted or partial writes. Returns
// false with errno set when the descriptor takes no more. Safe in a signal
// handler.
bool WriteAll(int fd, const char* bytes, std::size_t count);

// Reads the open file from where it stands to its end into memory, and
// sets `size`. Returns nothing when a read fails, and also (errno EFBIG)
// once it has read more than `limit` bytes.
std::unique_ptr<char[]> ReadAllBytes(int fd, std::size_t& size,
                                     std::size_t limit = SIZE_MAX);

// The directory that holds `path`: "." for a bare name, "/" for a name in
// the root directory.
std::string DirectoryOf(const std::string& path);

// True when `path` names a directory (through a symbolic link too).
bool DirectoryExists(const std::string& path);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_POSIX_IO_H_
