#ifndef TARVELO_READERS_INPUT_LINES_H_
#define TARVELO_READERS_INPUT_LINES_H_

// The line rules of line_reader.h applied to an input held whole in memory,
// so that the large files (the area list, the tosser's configuration) are
// read in place: each line is a view into the text, nothing is copied.
// A line starts at the text's start and behind every CR (with the LF that
// directly follows it) and every LF; it keeps at most 255 characters; the
// input ends before its first Ctrl-Z.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tarvelo {

// `text` up to (not including) its first Ctrl-Z.
std::string_view TextBeforeCtrlZ(std::string_view text);

// The start of the first line that begins at or after `pos` in `text`, or
// text.size() when no line does.
std::size_t LineStartAtOrAfter(std::string_view text, std::size_t pos);

// The line that starts at `pos` (pos < text.size()), without its line end and
// cut to 255 characters; `pos` moves to the start of the next line.
std::string_view TakeInputLine(std::string_view text, std::size_t& pos);

// The number (from 1) of the line that starts at `offset` of `text`, as
// the line rules above count them.
std::size_t InputLineNumber(std::string_view text, std::size_t offset);

// `text` cut into about `count` pieces of whole lines, in order, that
// together hold every line once. Returns the pieces' starts, followed by
// text.size(); empty pieces are left out.
std::vector<std::size_t> LinePieces(std::string_view text, std::size_t count);

}  // namespace tarvelo

#endif  // TARVELO_READERS_INPUT_LINES_H_
