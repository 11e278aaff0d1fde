#ifndef TARVELO_READERS_LAST_NIGHT_AREAS_TOML_H_
#define TARVELO_READERS_LAST_NIGHT_AREAS_TOML_H_

// The previous areas.toml of the BBS's next-generation fork, read for what
// the sysop keeps in it (model/kept_tables.h says whose each table is): the
// divisions and areas that this program does not write, any other table,
// and the sysop's settings in the tables it writes again. Lines and values
// are read as the fork's loader reads them (toml_lines.h, toml_values.h),
// and a file it refuses is not merged.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "model/replaced_areas.h"

namespace tarvelo {

// Reads `previous`, whose divisions of the keys `ownedKeys` (those of the
// configuration's groups) are the program's, as are those it marked on an
// earlier night. Of the program's tables the sysop's settings are kept:
// an [[area]]'s by its tag, a [[division]]'s by its key. Kept, as they
// stand: the sysop's divisions, the divisions of the program that hold the
// sysop's areas, every [[area]] outside the program's divisions or without
// a tag, every other table. Keys and tags are compared as the fork compares
// them, without regard to the case of the letters A to Z. The header line
// of an earlier run is not kept: the new file has its own. A line of no form
// the fork reads ends the reading: `badLine` tells which, and why. So does a
// division's key, or an area's name, division, tag or path, that is not a
// string: the fork refuses the whole file then. When `replaced` is given,
// every [[area]] table of the file, kept or not, is counted in it, and
// listed (the hash of its tag, and where its header line begins) when
// `replaced->listed`. The result's pieces view `previous`.
KeptTables ReadKeptAreasToml(std::string_view previous,
                             const std::vector<std::string_view>& ownedKeys,
                             ReplacedAreaTable* replaced = nullptr);

// Puts the kept text of `kept` together from its pieces, while the previous
// file's text is still at hand, now that the run knows the keys of the
// divisions it writes (`writtenKeys`): a division of the program that a
// group names stays where the run writes none of that key and it holds the
// sysop's areas, and is gone where the run writes none and it holds none.
// Fills `divisionKeys` and `goneDivisionKeys`, and empties `pieces`.
void SettleKeptTables(KeptTables& kept,
                      const std::vector<std::string_view>& writtenKeys);

// The tag and name of the [[area]] table whose header line begins at `at`
// (a place that ReadKeptAreasToml gave) in the areas.toml `previous`.
ReplacedAreaTexts AreasTomlAreaTexts(std::string_view previous, std::size_t at);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_AREAS_TOML_H_
