#ifndef TARVELO_READERS_SQUISH_CONFIG_H_
#define TARVELO_READERS_SQUISH_CONFIG_H_

#include <string>
#include <string_view>

#include "model/run_state.h"
#include "readers/line_reader.h"

namespace tarvelo {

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
void ReadSquishConfig(LineSource& in, RunState& run);

// A tosser line as the program reads it: cut at its first ";", tabs made
// blanks. The result views `line`, or `scratch` when a tab had to be
// replaced; it is valid while both are unchanged.
std::string_view CutTosserRemarks(std::string_view line, std::string& scratch);

}  // namespace tarvelo

#endif  // TARVELO_READERS_SQUISH_CONFIG_H_
