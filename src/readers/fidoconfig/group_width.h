#ifndef TARVELO_READERS_FIDOCONFIG_GROUP_WIDTH_H_
#define TARVELO_READERS_FIDOCONFIG_GROUP_WIDTH_H_

// A fidoconfig's group (-g) becomes the group word of its areas' names, as
// an area list's group does, and the name keeps five characters: the group
// word and the area's number behind it. An area list's areafix writes one
// letter; a Husky board's areafix writes the uplink's group, often a word
// ("XNET"), that leaves too little room for the numbers, so that its areas'
// names are cut to the same few (XNET01 and XNET02 are both XNET0) and the
// BBS reaches only one of each.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo {

// The warning (without "Warning: " and its place) for the group word
// `group` (at most five characters) of `areas` areas, or an empty text
// where their numbers fit, or where the group is one letter already (a
// board of more areas than its numbers have room for is told by the check
// of the names). `groupLetterMode` as the numbering uses it.
std::string GroupWidthWarning(std::string_view group, std::size_t areas,
                              bool groupLetterMode);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_GROUP_WIDTH_H_
