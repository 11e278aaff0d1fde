#ifndef TARVELO_OUTPUT_NAME_KEEPING_H_
#define TARVELO_OUTPUT_NAME_KEEPING_H_

// How areas keep their names from night to night (KEEPNAMES).
//
// An area's group is its group word, the name the area list gives it,
// compared byte for byte as the numbering compares it. The names of a
// group are its word followed by digits alone, as many as fit in five
// characters (none where the word fills them); the digits are the name's
// number. An area whose tag (in any case) has a line with a name of its own
// group keeps that name: of several such lines the first in the file, and
// a second area with the same tag the next. Every other area is given the
// next number of its group, one above the highest number that any line of
// the file gives the group, written as the numbering writes it (a leading
// zero below 10 while group letters are on) and cut to five characters;
// its line is added to the file. On the night the names file is made from
// the file the run replaces, which shows none of the areas it leaves out
// (by EXCLUDE, for want of a message base), such an area, like a new one,
// takes the first number above that of the area before it in its group
// that no line holds, if one is left below that of the next area of the
// group that keeps its name: the number it had, as far as the replaced
// file tells, so that an EXCLUDE by name still rules out the echo it did.
// A group word of four or five characters leaves no room for the numbers,
// and its names are shared as the numbering shares them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_names.h"
#include "model/run_state.h"
#include "output/written_check.h"
#include "readers/last_night/last_night_names.h"

namespace tarvelo {

// Names the sorted `areas`, each still bearing its group word, from
// `names`: the name of area i goes to places + i * kNameMax, and the area
// views it. An area without a group word keeps its empty name. The lines
// of the names given anew are appended to `names.newLines`, each ending in
// `lineEnd`; an area whose tag is empty (or could not be read back from a
// line) is named all the same and gets no line. Looks the tags up on
// worker threads for a large run.
void NameAreasKeeping(const std::vector<AreaRecord*>& areas, bool leadingZero,
                      std::string_view lineEnd, KeptNameTable& names,
                      char* places);

// The lines of a names file, each ending in `lineEnd`, for the areas that
// `visitReplaced` visits in the file the run replaces: each area with a tag
// keeps the name the board knows it by. With group letters on, the name
// written there is the whole name; with them off it lacks its letter,
// which the area's division gives: the letter whose division the run
// writes under that name in `form` (ignoring case). An area whose division
// no single letter of the run has, or whose name or tag would not read back
// from a line, gives none.
std::string ReplacedFileNamesText(
    const RunState& run, WrittenForm form, std::string_view lineEnd,
    const std::function<void(const LastNightNameVisit&)>& visitReplaced);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_NAME_KEEPING_H_
