#ifndef TARVELO_READERS_LAST_NIGHT_AREAS_TOML_H_
#define TARVELO_READERS_LAST_NIGHT_AREAS_TOML_H_

// The previous areas.toml of the BBS's next-generation fork, read for what
// the sysop keeps in it: the divisions and areas that this program does not
// write, and any other table. Lines and values are read as the fork's loader
// reads them (toml_lines.h, toml_values.h), and a file it refuses is not
// merged.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "model/replaced_areas.h"

namespace tarvelo {

// Reads `previous`. A [[division]] table is kept unless its key is one of
// `ownedKeys`; an [[area]] table is kept unless its division is one of
// `ownedKeys` or its tag one of `writtenTags`; every other table is kept.
// Keys and tags are compared as the fork compares them, without regard to
// the case of the letters A to Z. The header line of an earlier run is not
// kept: the new file has its own. A line of no form the fork reads ends the
// reading: `badLine` tells which, and why. So does a division's key, or an
// area's name, division, tag or path, that is not a string: the fork refuses
// the whole file then. When `replaced` is given, every [[area]] table of the
// file, kept or not, is counted in it, and listed (the hash of its tag, and
// where its header line begins) when `replaced->listed`.
KeptTables ReadKeptAreasToml(std::string_view previous,
                             const std::vector<std::string_view>& ownedKeys,
                             const std::vector<std::string_view>& writtenTags,
                             ReplacedAreaTable* replaced = nullptr);

// The tag and name of the [[area]] table whose header line begins at `at`
// (a place that ReadKeptAreasToml gave) in the areas.toml `previous`.
ReplacedAreaTexts AreasTomlAreaTexts(std::string_view previous, std::size_t at);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_AREAS_TOML_H_
