#ifndef TARVELO_PLATFORM_REPLACED_FILE_H_
#define TARVELO_PLATFORM_REPLACED_FILE_H_

// The steps of replacing the sysop's file besides the writing itself:
// finding the file that is replaced behind its symbolic links, giving the
// new file what the old one had, and making the rename durable. What cannot
// be done is a note of `OutputFile` ("<file or directory>: <problem>"), not
// a failure: the new file is complete by then.

#include <string>

#include "platform/output_file.h"

namespace tarvelo {

// The file `path` names once its symbolic links are followed, into
// `target`; it need not exist (a dangling link names the file it is to point
// to). A path, or a link on the way, that names a descriptor of the run
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) sets `descriptor`
// to it and is followed no further: its link's text names what the
// descriptor is open on, which is not to be replaced. Otherwise
// `descriptor` is -1. Returns 0, or the code of the failure.
int FollowLinks(const std::string& path, std::string& target, int& descriptor);

// A name beside `target` that no sysop's file has: ".<name>.XXXXXX", with
// the name cut (at a character's start) where the whole would be longer
// than the directory takes.
std::string TemporaryNameFor(const std::string& target);

// Gives the open new file `fd` the mode of `file`, and the owner and group
// the old file had (`file.replacesFile`), as far as the system lets this
// user: the owner needs root, the group membership of it.
void KeepAttributes(int fd, OutputFile& file);

// Syncs the directory of `file.target` after the rename, so that a power
// cut brings back neither the old file nor the temporary.
void SyncDirectory(OutputFile& file);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_REPLACED_FILE_H_
