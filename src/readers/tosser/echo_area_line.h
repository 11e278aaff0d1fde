#ifndef TARVELO_READERS_TOSSER_ECHO_AREA_LINE_H_
#define TARVELO_READERS_TOSSER_ECHO_AREA_LINE_H_

// The lines of the tosser's configuration (and of the files it includes)
// that give the areas and the main address, read by words as the tosser
// reads them:
//
//   EchoArea FIDO.GER D:\MSG\FIDO\GER -$ -p2:2426/1201 2:2426/1000
//
// - "ADDRESS" as a line's first word gives the main address: the value
//   behind the keyword.
// - A line whose first word is ECHOAREA (in any case; blanks may stand in
//   front of it) declares the area whose tag is its second word, and that
//   area's path is its third word, as it stands. The line is taken by the
//   first area, in AreaTable order, whose tag is that word in any case, as
//   the tosser upper-cases every tag it reads; a line of fewer than three
//   words is taken by none. The words behind the path are the area's flags
//   (area_flags.h): "-0" passes the area through and leaves the line to no
//   area, "-$" and "-f" say its base, "-p" gives its origin address, or
//   else it has the main address.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "readers/tosser/area_flags.h"
#include "readers/tosser/tag_index.h"
#include "readers/tosser/tosser_words.h"

namespace tarvelo {

// Cuts and splits a line of the configuration and, when it is an area line,
// hashes its tag, asking the memory for its look-up ahead.
void PrepareEchoAreaLine(std::string_view text, const TagIndex& index,
                         TosserLine& line);

// The main address a prepared line gives, or nothing.
std::optional<std::string> MainAddressOf(const TosserLine& line);

// Which area the prepared line names, and what it gives it; `none` is the
// size of the area table.
LineTake DecideEchoAreaLine(const TosserLine& line, const TagIndex& index,
                            std::size_t none);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_ECHO_AREA_LINE_H_
