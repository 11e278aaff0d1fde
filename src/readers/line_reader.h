#ifndef TARVELO_READERS_LINE_READER_H_
#define TARVELO_READERS_LINE_READER_H_

// The line rules that every input file shares: a CR, a LF or CR LF ends a
// line, a line keeps at most 255 characters (the rest of a longer line is
// skipped), and a Ctrl-Z ends the input. Every other byte passes unchanged.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tarvelo {

// Where a reader's bytes come from: a file read in chunks through `fill`, or
// a text held whole in memory (tests, the fuzzer).
struct LineSource {
  // Stores at most `room` bytes at `into` and returns how many; 0 at the end.
  std::function<std::size_t(char* into, std::size_t room)> fill;
  std::vector<char> buffer;
  std::size_t pos = 0;
  std::size_t end = 0;
  bool drained = false;
};

// A source that reads the open file through `fill`.
LineSource LineSourceFromFill(
    std::function<std::size_t(char*, std::size_t)> fill);

// A source that reads `text` and nothing else.
LineSource LineSourceFromText(std::string_view text);

// True when the source has no byte left, or its next byte is a Ctrl-Z.
bool AtEndOfInput(LineSource& in);

// Reads the next line into `lineBuffer`, without its line end, and moves
// the source to the start of the following line.
void ReadInputLine(LineSource& in, std::string& lineBuffer);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LINE_READER_H_
