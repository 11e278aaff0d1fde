#ifndef TARVELO_PLATFORM_INPUT_FILE_H_
#define TARVELO_PLATFORM_INPUT_FILE_H_

// The files the program reads: opened read-only and never changed, read by
// pieces or held whole, and mapped where that is cheaper than reading.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input_stamps.h"

namespace tarvelo {

// A pipe or a device has no end of its own (a device of zeros gives them
// for ever): what is read of an input that is not a regular file, with its
// lines or whole, is at most this much. A longer one ends the run with
// run-time error 203, as a file too large for the memory does, before it is
// used. A regular file ends where it does.
constexpr std::size_t kInputReadLimit = std::size_t{256} << 20;

struct InputFile {
  std::string path;  // as it was opened; empty for standard input
  int fd = -1;
  std::size_t bytesRead = 0;     // by ReadFromFile
  std::size_t stamp = kNoStamp;  // input_stamps.h
  // The system's error number of a failed open (0 where the system gave
  // none), for a report that tells its reason.
  int systemError = 0;
};

// Opens an existing file read-only; an empty path is standard input. A
// regular file is stamped (input_stamps.h).
// Returns 0, or the code of the failure. A directory is refused with
// "Access denied", as DOS and OS/2 refuse it; a path with a NUL byte in it
// names no file ("Path not found").
int OpenFileForReading(const std::string& path, InputFile& file);

// Reads at most `room` bytes; returns 0 at the end of the file. A read error
// ends the run with a run-time error, and so does a read past
// kInputReadLimit of a file that is not regular.
std::size_t ReadFromFile(InputFile& file, char* into, std::size_t room);

void CloseInputFile(InputFile& file);

// Reads up to `room` bytes of the open file from `offset` on, without moving
// where it stands, so that several threads may read one file at once;
// returns fewer only at the file's end. A read error ends the run with a
// run-time error that carries the system's error number.
std::size_t ReadFromFileAt(const InputFile& file, std::size_t offset,
                           char* into, std::size_t room);

// The size of the open file; 0 for one that is not a regular file.
std::size_t InputFileSize(const InputFile& file);

// An input file held whole in memory: a regular file is mapped (its pages
// come and go with the system's file cache), anything else is read. A mapped
// file that cannot be read ends the run with the report of a read error, as
// a failed read does, which names it (interrupts.h).
// The bytes stay valid while the WholeInput lives, also after the file is
// closed. A mapped file's descriptor goes with the WholeInput and stays open
// as long as it (or until CloseWholeInputDescriptor), so that a change to
// the file can be told from a rename over it (input_stamps.h).
struct WholeInput {
  std::string_view text;
  void* mapping = nullptr;
  std::size_t mappingSize = 0;
  std::unique_ptr<char[]> heap;
  int fd = -1;
  std::size_t stamp = kNoStamp;

  WholeInput() = default;
  WholeInput(WholeInput&& other) noexcept;
  WholeInput& operator=(WholeInput&& other) noexcept;
  WholeInput(const WholeInput&) = delete;
  WholeInput& operator=(const WholeInput&) = delete;
  ~WholeInput();
};

// Reads the open file whole; a mapped file's descriptor moves into the
// result, and `file` is left with nothing to close. A read error ends the
// run with a run-time error, and so does a file that is not regular and
// holds more than kInputReadLimit bytes.
WholeInput ReadWholeInput(InputFile& file);

// Closes the descriptor that `input` holds, if any, once its reader is done
// with the file: its bytes stay, and the file is still compared through
// its path (input_stamps.h). A set-up of thousands of files is read
// under a limit of a few dozen descriptors.
void CloseWholeInputDescriptor(WholeInput& input);

// Tells the system that the bytes [from, to) of `input` are read and need
// not stay in memory; reading them again later is allowed. Only a mapped
// input gives memory back.
void ForgetReadBytes(const WholeInput& input, std::size_t from, std::size_t to);

// True when `path` names a regular file (through a symbolic link too).
bool IsRegularFile(const std::string& path);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_INPUT_FILE_H_
