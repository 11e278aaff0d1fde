#ifndef TARVELO_READERS_LAST_NIGHT_NAMES_FILE_H_
#define TARVELO_READERS_LAST_NIGHT_NAMES_FILE_H_

// The names file (KEEPNAMES) as this program writes it: a line for every
// name a tag has been given, the name, a blank and the tag, ending in LF
// (CR LF in the DOS and OS/2 builds). Either line end is read, whichever
// build wrote the file. Blanks, tabs and a CR that is no part of a line end
// separate the words, as they separate the area list's; a line of nothing
// but blanks says nothing. Any other line that is not two words, the first
// of at most five characters, does not read: it is written again as it
// stands, and gives no name.

#include <cstddef>
#include <string_view>

#include "model/kept_names.h"

namespace tarvelo {

struct NameLineWords {
  std::string_view name;
  std::string_view tag;
};

// Reads the names file `text` up to its first Ctrl-Z. `lineEnd` is the line
// end this build writes ("\n" or "\r\n"), which tells whether the text can
// be written again as it stands. The table views `text`.
KeptNameTable ReadNamesFile(std::string_view text, std::string_view lineEnd);

// The name and the tag of the line that begins at `at` in `text` (a place
// that ReadNamesFile gave).
NameLineWords NameLineAt(std::string_view text, std::size_t at);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_NAMES_FILE_H_
