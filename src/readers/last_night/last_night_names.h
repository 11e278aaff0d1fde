#ifndef TARVELO_READERS_LAST_NIGHT_LAST_NIGHT_NAMES_H_
#define TARVELO_READERS_LAST_NIGHT_LAST_NIGHT_NAMES_H_

// The names that the file a run replaces gives its areas, for the night on
// which the names file is made: so that taking up KEEPNAMES renames no
// area, the names file starts with the names the board has.

#include <cstddef>
#include <functional>
#include <string_view>

namespace tarvelo {

// One area of the replaced file: the name of its division as the BBS (or
// the fork) shows it, the area's own name and its tag, as written there.
using LastNightNameVisit = std::function<void(
    std::string_view division, std::string_view name, std::string_view tag)>;

// Told, now and then, that the bytes of the text before `upTo` are read: a
// file of a million areas need not stay in memory whole.
using PassedBytes = std::function<void(std::size_t upTo)>;

// Visits the areas of the control file `text` in file order, as the BBS's
// compiler reads them, by the rules of control_file_areas.h: a "Msgarea"
// line begins an area, named by its second word, and the last "Tag" line
// after it gives its tag; the division is the second word of the last
// "MsgDivisionBegin" line before it, none after a "MsgDivisionEnd"; with
// `ctrlZEndsText` (the DOS and OS/2 compilers), a Ctrl-Z ends the text.
void VisitControlFileNames(std::string_view text,
                           const LastNightNameVisit& visit,
                           const PassedBytes& passed = {},
                           bool ctrlZEndsText = true);

// Visits the [[area]] tables of the fork's areas.toml `text` in file order,
// with their "division", "name" and "tag" strings as the fork's loader
// reads them (the last line of a key counts; a value that is no string is
// none).
void VisitAreasTomlNames(std::string_view text, const LastNightNameVisit& visit,
                         const PassedBytes& passed = {});

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_LAST_NIGHT_NAMES_H_
