#ifndef TARVELO_READERS_CONTROL_FILE_AREAS_H_
#define TARVELO_READERS_CONTROL_FILE_AREAS_H_

// The message areas of a control file as the BBS's compiler finds them, for
// what a new control file changes against the one it replaces. Each line
// whose first word is "Msgarea" begins an area, named by its second word;
// a "Tag" line before the area's "End" line gives it its tag (the last such
// line counts). Keywords are read in any case, words are separated by blanks
// and tabs, and lines follow the rules of every input (input_lines.h). Any
// other line, a "Tag" line outside an area among them, says nothing of the
// areas, so any text can be read: one without a "Msgarea" line holds none.

#include <cstddef>
#include <functional>
#include <string_view>

#include "model/replaced_areas.h"

namespace tarvelo {

// Told of a range [from, to) of the text that has been read and is not
// needed again.
using ForgetReadText = std::function<void(std::size_t from, std::size_t to)>;

// Reads the areas of the control file `text`: counts them, and lists them
// (copies of their tags and names in `areas.texts`) when `listAreas`. A large
// text is read in pieces on worker threads; `forget`, when given, is told
// of what is read as the reading goes.
ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas,
                                       const ForgetReadText& forget);

}  // namespace tarvelo

#endif  // TARVELO_READERS_CONTROL_FILE_AREAS_H_
