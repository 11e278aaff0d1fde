#ifndef TARVELO_READERS_FIDOCONFIG_ORDERED_LINES_H_
#define TARVELO_READERS_FIDOCONFIG_ORDERED_LINES_H_

// The few lines of a fidoconfig file that the preprocessor's walk reads
// itself, one after another: its own lines, those the reader of the keyword
// lines reads in place, those whose keyword a variable may give, and the
// line that runs past the file's end. Every other line is handed on in
// spans. A large file is searched on worker threads.

#include <cstddef>
#include <string_view>
#include <vector>

#include "readers/fidoconfig/preprocessor.h"

namespace tarvelo {

// The starts of the lines of `text` that the walk reads itself, in order.
std::vector<std::size_t> FindOrderedLines(std::string_view text,
                                          const KeywordLineReader& reader);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_ORDERED_LINES_H_
