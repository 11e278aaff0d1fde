#ifndef TARVELO_READERS_CONTROL_FILE_AREAS_H_
#define TARVELO_READERS_CONTROL_FILE_AREAS_H_

// The message areas of a control file as the BBS's compiler finds them, for
// what a new control file changes against the one it replaces. Each line
// whose first word is "Msgarea" begins an area, named by its second word;
// a "Tag" line gives the area begun last its tag (the last such line
// counts), as the compiler takes a Tag line only inside an area. Keywords are
// read in any case, words are separated by blanks and tabs, a line ends at
// its LF (a CR before it is no part of it), and a Ctrl-Z ends the text. Any
// other line says nothing of the areas, so any text can be read: one
// without a "Msgarea" line holds none.

#include <cstddef>
#include <functional>
#include <string_view>

#include "model/replaced_areas.h"

namespace tarvelo {

// Told of a range [from, to) of the text that has been read and is not
// needed again.
using ForgetReadText = std::function<void(std::size_t from, std::size_t to)>;

// Reads the areas of the control file `text`: counts them, and lists them
// (the hash of each tag, and where each area begins) when `listAreas`. A
// large text is read in pieces on worker threads; `forget`, when given, is
// told of what is read as the reading goes.
ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas,
                                       const ForgetReadText& forget);

// The tag and name of the area that begins at `at` (a place that
// ReadControlFileAreas gave) in the control file `text`.
ReplacedAreaTexts ControlFileAreaTexts(std::string_view text, std::size_t at);

}  // namespace tarvelo

#endif  // TARVELO_READERS_CONTROL_FILE_AREAS_H_
