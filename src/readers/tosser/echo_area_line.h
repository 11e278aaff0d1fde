#ifndef TARVELO_READERS_TOSSER_ECHO_AREA_LINE_H_
#define TARVELO_READERS_TOSSER_ECHO_AREA_LINE_H_

// The lines of the tosser's configuration (and of the files it includes)
// that give the areas and the main address:
//
// - "ADDRESS" as a line's first word gives the main address: the value
//   behind the keyword.
// - An ECHOAREA line (the keyword in the first column, in any case) is taken
//   by the first area, in AreaTable order, whose tag stands in it as a whole
//   word behind the keyword with a word behind it; that word becomes the
//   area's path. A line with the word "-0" (a pass-through area) is taken by
//   none. Its origin address is the one behind "-p" (up to a blank or "."),
//   or else the main address.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "readers/tosser/tag_index.h"
#include "readers/tosser/tosser_words.h"

namespace tarvelo {

// Cuts and splits a line of the configuration and hashes the words that
// may be a tag, asking the memory for their look-up ahead.
void PrepareEchoAreaLine(std::string_view text, const TagIndex& index,
                         TosserLine& line);

// The main address a prepared line gives, or nothing.
std::optional<std::string> MainAddressOf(const TosserLine& line);

// Which area takes the prepared line; `none` is the size of the area table.
LineTake DecideEchoAreaLine(const TosserLine& line, const TagIndex& index,
                            std::size_t none);

// The address behind "-p" that precedes the origin address's colon, or
// nothing when the line gives none of its own. A drive letter's colon is
// passed over once.
std::optional<std::string_view> OwnOriginAddress(std::string_view line);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_ECHO_AREA_LINE_H_
