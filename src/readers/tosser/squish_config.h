#ifndef TARVELO_READERS_TOSSER_SQUISH_CONFIG_H_
#define TARVELO_READERS_TOSSER_SQUISH_CONFIG_H_

// The tosser's configuration as the tosser makes it out: a walk over its
// files. The configuration is read line by line; an Include line reads the
// file it names right there, as if its lines stood in its place (included
// files may include others); an AreasBBS line names the area file, which is
// read once the whole configuration is (the last such line counts). Each
// file is read by the rules of its kind (echo_area_line.h, areas_bbs_line.h),
// and all of them feed the one decision per area: the last line that takes
// an area, in the order of this walk, gives its path and address, and the
// last that says its base gives that.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"
#include "platform/file_identity.h"
#include "readers/tosser/tosser_reading.h"

namespace tarvelo {

// One file of the walk: its whole text, held by `holder` while the walk
// reads it; `forget`, when given, is told of the ranges that are read, and
// `closeDescriptor` that the walk is done with the file while its text is
// still held (by a reading whose records view it).
struct TosserFile {
  std::string_view text;
  ForgetBytes forget;
  std::shared_ptr<const void> holder;
  std::function<void()> closeDescriptor = {};
};

// How the walk reaches the files. The run gives the program's own file
// rules (progress line, opening, reading whole); the tests give texts.
struct TosserFiles {
  // Which file `path` names, or nothing when it names none that can be told.
  std::function<std::optional<FileIdentity>(const std::string& path)> identify;
  // Reads the file at `path` whole; a failure ends the run.
  std::function<TosserFile(const std::string& path)> read;
};

// Walks the tosser's files from the configuration at `path` on and sets
// the path, address and base of every area a line takes, and mainAddress when
// the converter configuration left it empty (the first ADDRESS line of the
// walk gives it). An Include line is one whose first word is INCLUDE (any
// case; blanks may stand in front) and that has a second word, the file's
// name; an AreasBBS line likewise. An Include of a file that is being read
// already ends the run (RunError kIncludedWhileRead), and so does one more
// than 64 files deep below the configuration (kIncludedTooDeeply). Areas that
// no line takes keep the path "[!]", and their `missing` says why, as far as
// the lines tell. Paths and addresses are copies: the files need not outlive
// the walk. Returns the tags of the areas the tosser keeps that no area of
// the list has, in the order of the lines that first name them, one for a
// tag in any case (a pass-through line keeps no area), as views into the
// run's area texts.
std::vector<std::string_view> ReadSquishConfig(const std::string& path,
                                               const TosserFiles& files,
                                               RunState& run);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_SQUISH_CONFIG_H_
