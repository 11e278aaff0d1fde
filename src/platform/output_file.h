#ifndef TARVELO_PLATFORM_OUTPUT_FILE_H_
#define TARVELO_PLATFORM_OUTPUT_FILE_H_

// The file the program writes, the control file (or the fork's
// areas.toml): a regular file is replaced only once the new one is
// complete and on the disk, so that the sysop's previous file stays whole
// until then.

#include <cstddef>
#include <string>

namespace tarvelo {

struct OutputFile {
  int fd = -1;
  // A regular file is written under a temporary name beside it and renamed
  // over it once complete: the sysop's previous file stays whole until then.
  std::string target;
  std::string temporary;  // empty: written directly
};

// Creates `path` for writing, or empties it; an empty path is standard
// output. Returns 0, or the code of the failure that a direct creation
// gives (a missing directory 3, a read-only file or directory 5).
//
// A regular file (or one that does not exist yet) is not touched here: the
// bytes go to a temporary file in its directory, which CloseOutputFile
// renames over it. Anything else (a device, a pipe) is written directly, and
// so is a writable file in a directory that takes no new files.
int CreateFileForWriting(const std::string& path, OutputFile& file);

// Writes all bytes or ends the run: 101 when the file cannot take them
// (a full disk, a size limit, a quota).
void WriteToFile(OutputFile& file, const char* bytes, std::size_t count);

// Closes the control file and puts it in place; a failure ends the run with
// a run-time error and leaves the previous file as it was.
void CloseOutputFile(OutputFile& file);

// Removes the temporary control file of a run that ends early, so that
// nothing but the previous file is left.
void DiscardPendingOutput();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_OUTPUT_FILE_H_
