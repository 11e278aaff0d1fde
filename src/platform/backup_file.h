#ifndef TARVELO_PLATFORM_BACKUP_FILE_H_
#define TARVELO_PLATFORM_BACKUP_FILE_H_

// --backup: the file that a new control file replaces is kept beside it as
// "<file>.bak", as durable as the new file. The backup is made under a new
// name beside the file before anything is replaced: a hard link to the old
// file, or where the file system takes none, a copy synced to the disk. It
// then replaces an older .bak by a rename, and the new file replaces the
// old one, both while the interrupts are held; the directory is synced
// once after both. Whatever ends the run before, the new name is removed
// with the temporary (pending_output.h): the old file and the older .bak
// stay as they were.

#include <string>

#include "platform/output_file.h"

namespace tarvelo {

// "<target>.bak".
std::string BackupPathOf(const std::string& target);

// Makes the backup of the old `file.target` under a new name beside it,
// recorded as pending, and returns that name; "" when there is no old file.
// A failure (a full disk during the copy) ends the run with 101, the subject
// the backup's path.
std::string PrepareBackup(const OutputFile& file);

// Renames the prepared backup over "<target>.bak"; to be called with the
// interrupts held. A failure ends the run as PrepareBackup's does.
void PutBackupInPlace(const std::string& prepared, const std::string& target);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_BACKUP_FILE_H_
