#ifndef TARVELO_READERS_SQUISH_CONFIG_H_
#define TARVELO_READERS_SQUISH_CONFIG_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/run_state.h"

namespace tarvelo {

// Told of a range [from, to) of an input that has been read.
using ForgetBytes = std::function<void(std::size_t from, std::size_t to)>;

// Reads the tosser's configuration to its end. Its lines are read as the
// tosser reads them: a ";" starts a comment and a tab is a blank.
//
// - "ADDRESS" as a line's first word gives mainAddress, when the converter
//   configuration left it empty; the first such line wins.
// - An ECHOAREA line is taken by the first area, in AreaTable order, whose
//   tag stands in it as a whole word (after the keyword) with a word behind
//   it; that word becomes the area's path. A line with the word "-0" (a
//   pass-through area) is taken by none. The origin address is the one
//   behind "-p" (up to a blank or "."), or else mainAddress as it stands
//   once the whole file has been read. The last line that takes an area
//   wins.
// Areas that no line takes keep the path "[!]".
//
// `text` is the whole file; the paths and addresses taken from it are
// copied, so it need not outlive `run`. A large file is read in pieces on
// several threads, each line's decision applied as a one-by-one reading
// would (the last line that takes an area wins); `forget`, when given, is
// told of each range of `text` that is read and not needed again.
void ReadSquishConfig(std::string_view text, RunState& run,
                      const ForgetBytes& forget = {});

// A tosser line as the program reads it: cut at its first ";", tabs made
// blanks. The result views `line`, or `scratch` when a tab had to be
// replaced; it is valid while both are unchanged.
std::string_view CutTosserRemarks(std::string_view line, std::string& scratch);

}  // namespace tarvelo

#endif  // TARVELO_READERS_SQUISH_CONFIG_H_
