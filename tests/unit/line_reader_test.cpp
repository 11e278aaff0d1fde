/*
 * Checks how a text is split into lines, with one table of cases serving both ways of reading.
 * TakeInputLine walks a text held whole, in one go or piece by piece; ReadInputLine pulls the same
 * text through a LineSource, whole or in chunks. Both must give the same lines.
 */
#include "readers/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/input_lines.h"

namespace tarvelo {
namespace {

// Asks for the end before each read, so an empty file gives no line instead of one empty line. The
// reads share one buffer, so each must replace what the last one left.
std::vector<std::string> ReadAllLines(LineSource in) {
  std::vector<std::string> lines;
  std::string lineBuffer;
  while (!AtEndOfInput(in)) {
    ReadInputLine(in, lineBuffer);
    lines.push_back(lineBuffer);
  }
  return lines;
}

// The same text handed over `chunk` bytes at a time, as a file is read.
LineSource InChunks(const std::string& text, std::size_t chunk) {
  // Shared, so that copies of the closure go on from one position.
  auto pos = std::make_shared<std::size_t>(0);
  return LineSourceFromFill([text, chunk, pos](char* into, std::size_t room) {
    // The least of the three keeps the copy within the room and the text, and is 0 at the end: the
    // 7 bytes of the first case, in chunks of 2, come as 2, 2, 2, 1, 0.
    std::size_t n = std::min({chunk, room, text.size() - *pos});
    text.copy(into, n, *pos);
    *pos += n;
    return n;
  });
}

struct LineCase {
  const char* label;
  // A std::string, since a case may hold a NUL; a bare literal would stop there, so that case
  // gives its length, 6.
  std::string text;
  std::vector<std::string> lines;
};

const std::string k300(300, 'x');
const std::string k255(255, 'x');

const LineCase kLineCases[] = {
    {"CR LF, last line without end", "a\r\nb\r\nc", {"a", "b", "c"}},
    {"CR alone ends a line", "a\rb\r", {"a", "b"}},
    {"LF alone ends a line", "a\nb\n", {"a", "b"}},
    {"empty lines", "a\r\n\r\nb", {"a", "", "b"}},
    {"LF then CR is two line ends", "a\n\rb", {"a", "", "b"}},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
    {"only a line end", "\r\n", {""}},
    {"empty file", "", {}},
    {"Ctrl-Z ends the input mid-line",
     "ab\x1a"
     "cd\r\nef",
     {"ab"}},
    {"Ctrl-Z at the start",
     "\x1a"
     "ab",
     {}},
    {"Ctrl-Z after a line end", "ab\r\n\x1a\r\ncd", {"ab"}},
    {"300 characters keep 255", k300 + "\r\nnext", {k255, "next"}},
    {"300 characters, LF end", k300 + "\nnext", {k255, "next"}},
    {"exactly 255 then CR LF", k255 + "\r\nnext", {k255, "next"}},
    {"cut line then Ctrl-Z",
     k300 + "\x1a"
            "more",
     {k255}},
    {"cut line, CR LF after the cut", k255 + "\r\n" + "y", {k255, "y"}},
    {"NUL, 255, tab pass unchanged",
     std::string("a\0b\xff\tc", 6) + "\r\n",
     {std::string("a\0b\xff\tc", 6)}},
};

// The lines of a text held whole, read in place.
std::vector<std::string> TakeAllLines(std::string_view text) {
  text = TextBeforeCtrlZ(text);
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    lines.emplace_back(TakeInputLine(text, pos));
  }
  return lines;
}

TEST(InputLinesTest, ReadInPlaceByTheSameRules) {
  for (const LineCase& c : kLineCases) {
    EXPECT_EQ(TakeAllLines(c.text), c.lines) << c.label;
    // Cut into pieces anywhere, the pieces hold every line once.
    std::string_view text = TextBeforeCtrlZ(c.text);
    for (std::size_t count : {2u, 3u, 50u}) {
      std::vector<std::size_t> starts = LinePieces(text, count);
      std::vector<std::string> lines;
      // The last start only closes the piece before it. Written as p + 1, the test also holds for
      // an empty list, where size() - 1 would wrap.
      for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
        for (std::size_t pos = starts[p]; pos < starts[p + 1];) {
          lines.emplace_back(TakeInputLine(text, pos));
        }
      }
      EXPECT_EQ(lines, c.lines) << c.label << ", " << count << " pieces";
    }
  }
}

TEST(InputLinesTest, TellsALastLineWithoutLineEnd) {
  struct Case {
    const char* text;
    bool cut;
  };
  const Case cases[] = {
      {"", false},
      {"ECHOAREA T A \"d\"\r\n", false},
      {"ECHOAREA T A \"d\"\n", false},
      {"ECHOAREA T A \"d\"\r", false},
      {"ECHOAREA T A \"d\"\r\n\x1a", false},  // a DOS program's end mark
      {"ECHOAREA T A \"d\"\x1a", false},
      {"ECHOAREA T A \"d\"\r\nECHOAREA U A \"Desc", true},
      {"ECHOAREA T A \"d\"", true},
      {"\r\n ", true},
      {"x", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndsWithoutLineEnd(c.text), c.cut) << c.text;
  }
}

TEST(LineReaderTest, ReadsLinesByTheLineRules) {
  for (const LineCase& c : kLineCases) {
    EXPECT_EQ(ReadAllLines(LineSourceFromText(c.text)), c.lines) << c.label;
    // Chunks of 1 part each CR from its LF. With 256, 255 characters and the CR can fill one
    // chunk, and the LF that opens the next must not become an empty line.
    for (std::size_t chunk : {1u, 2u, 7u, 256u}) {
      EXPECT_EQ(ReadAllLines(InChunks(c.text, chunk)), c.lines)
          << c.label << ", chunks of " << chunk;
    }
  }
}

TEST(LineReaderTest, AtEndOfInputStaysTrueAfterCtrlZ) {
  // Split after \x1a because a hex escape takes in the hex digits behind it, and b is one.
  LineSource in = LineSourceFromText(
      "a\x1a"
      "b\r\nc");
  std::string line;
  ReadInputLine(in, line);
  EXPECT_EQ(line, "a");
  EXPECT_TRUE(AtEndOfInput(in));
  ReadInputLine(in, line);
  EXPECT_EQ(line, "");
  EXPECT_TRUE(AtEndOfInput(in));
}

TEST(LineReaderTest, ReadingPastTheEndGivesEmptyLines) {
  LineSource in = LineSourceFromText("");
  // Old contents show that a read at the end clears the line.
  std::string line = "stale";
  ReadInputLine(in, line);
  EXPECT_EQ(line, "");
  EXPECT_TRUE(AtEndOfInput(in));
}

}  // namespace
}  // namespace tarvelo
