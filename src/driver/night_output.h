#ifndef TARVELO_DRIVER_NIGHT_OUTPUT_H_
#define TARVELO_DRIVER_NIGHT_OUTPUT_H_

// What a night does with the file it replaces besides reading its areas,
// as the Unix build's options ask: the new bytes are compared with the old
// ones, so that a night that changes nothing leaves the file as it was
// (held_output.h); --backup keeps the old file as "<file>.bak"
// (backup_file.h); --diff shows the old file and the new one as a unified
// diff on standard output.

#include <optional>
#include <string>
#include <string_view>

#include "driver/command_line.h"
#include "output/file_change.h"
#include "platform/held_output.h"
#include "platform/output_file.h"

namespace tarvelo {

// The old file's bytes, and what the diff needs of the new file's.
struct NightOutput {
  // The old file, on a descriptor of its own (none where there is none).
  OldBytes old;
  // A file written in place loses its old bytes: they are held for the diff.
  std::optional<std::string> oldCopy;
  // The new bytes, where no file holds them to be read back (--check, a
  // device or a descriptor).
  bool capturesNewBytes = false;
  std::string newBytes;
};

// Whether this build has what the options ask for: a build without the
// diff library has no --diff. Writes the line that says so otherwise.
bool OptionsAvailable(const CommandLine& command);

// Whether the options fit the control file's path: --diff writes to
// standard output, which the control file must not share. Writes the line
// that says so otherwise.
bool OptionsFitPath(const CommandLine& command, const std::string& path);

// Readies the just created `file` (none with --check) for the night's
// options: its bytes are held while they are the old file's, where `change`
// finds no area new, gone or changed (else they cannot be), and it is
// backed up with --backup, which a file written in place cannot be (its
// directory takes no new file): that ends the run, nothing written.
void StartNightOutput(const CommandLine& command, const FileChange& change,
                      OutputFile* file, NightOutput& night);

// Takes the new bytes that `file` was given, for the diff.
void TakeWrittenBytes(NightOutput& night, std::string_view bytes);

// With --diff, writes the diff of the old file and the new one to standard
// output once the file is in place (or checked); none when it is unchanged.
void ShowNightDiff(const CommandLine& command, const std::string& path,
                   const OutputFile* file, NightOutput& night);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_NIGHT_OUTPUT_H_
