#include "readers/last_night/control_file_areas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "model/ascii_case.h"
#include "model/byte_scan.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// Blanks and tabs separate words; a CR is no part of a line's text.
bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool EndsWord(char c) { return IsWordBlank(c) || c == '\n'; }

// What a byte is to the words of a line: 1 a blank between words, 2 the end
// of the line, 0 a part of a word. A Ctrl-Z that ends the text is never
// read: the text is cut in front of it.
constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  kinds[' '] = kinds['\t'] = kinds['\r'] = 1;
  kinds['\n'] = 2;
  return kinds;
}();

std::uint8_t KindOf(char c) {
  return kByteKinds[static_cast<unsigned char>(c)];
}

// The word of [at, end) that starts at or after `at`.
std::string_view NextWord(const char* at, const char* end) {
  while (at < end && KindOf(*at) == 1) ++at;
  const char* start = at;
  while (at < end && KindOf(*at) == 0) ++at;
  return {start, static_cast<std::size_t>(at - start)};
}

// What one piece of the file finds; the pieces are put together in order.
struct ControlFilePiece {
  std::size_t areaCount = 0;
  std::vector<ReplacedAreaRecord> areas;
  // The hash of the last Tag line before the piece's first Msgarea line:
  // it belongs to the last area of an earlier piece.
  std::optional<std::uint64_t> leadingTag;
  bool endsText = false;  // it holds the Ctrl-Z that ends the text
};

// A control file is read this much at a time: a buffer small enough to stay
// in the cache, which the allocator hands each piece again without asking
// the system.
constexpr std::size_t kStretch = std::size_t{1} << 16;
// How far from its Msgarea line an area's Tag line is looked for again.
constexpr std::size_t kAreaWindow = std::size_t{1} << 16;

// Takes the line [line, lineEnd) of `text` (which holds `size` bytes, from
// the file's byte `base` on) when its first word is "Msgarea", or with
// `listAreas` "Tag": most lines of a control file begin otherwise, and are
// passed over at their first letter.
void ReadLine(const char* text, std::size_t size, std::size_t base,
              const char* line, const char* lineEnd, bool listAreas,
              ControlFilePiece& piece) {
  // Our own area lines stand behind eight blanks.
  if (lineEnd - line >= 8 && std::memcmp(line, "        ", 8) == 0) line += 8;
  while (line < lineEnd && IsWordBlank(*line)) ++line;
  if (line == lineEnd) return;
  const char first = static_cast<char>(*line | 32);
  const bool msgarea = first == 'm';
  if (!msgarea && !(listAreas && first == 't')) return;
  const std::size_t length = msgarea ? 7 : 3;
  const char* end = line + length;
  if (end > lineEnd || (end < lineEnd && !EndsWord(*end)) ||
      !EqualIgnoringCase(std::string_view(line, length),
                         msgarea ? "MSGAREA" : "TAG")) {
    return;
  }
  if (msgarea) {
    ++piece.areaCount;
    if (listAreas) {
      piece.areas.push_back(
          {TagHash({}), base + static_cast<std::size_t>(line - text)});
    }
    return;
  }
  std::uint64_t tag = TagHash(NextWord(end, text + size));
  if (piece.areas.empty()) {
    piece.leadingTag = tag;
  } else {
    piece.areas.back().tagHash = tag;
  }
}

// Whether a line whose first byte is `c` (or, behind our own eight blanks,
// its ninth) may be one that ReadLine takes.
bool MayBeKeywordLine(char c, bool listAreas) {
  if (IsWordBlank(c)) return true;
  c = static_cast<char>(c | 32);
  return c == 'm' || (listAreas && c == 't');
}

// Reads each line of [0, limit) of `bytes`, the file's bytes from `base`.
// Most lines begin with another letter than the two keywords' and are passed
// over at their first byte, or at the ninth behind our own eight blanks.
void ReadLines(const char* bytes, std::size_t limit, std::size_t base,
               bool listAreas, ControlFilePiece& piece) {
  static constexpr char kEightBlanks[] = "        ";
  std::size_t line = 0;
  auto take = [&](std::size_t lineEnd) {
    if (line < lineEnd) {
      const char* first = bytes + line;
      char c = *first;
      if (lineEnd - line > 8 && std::memcmp(first, kEightBlanks, 8) == 0) {
        c = first[8];
      }
      if (MayBeKeywordLine(c, listAreas)) {
        ReadLine(bytes, limit, base, first, bytes + lineEnd, listAreas, piece);
      }
    }
  };
  ForEachByte(bytes, limit, '\n', [&](std::size_t lf) {
    take(lf);
    line = lf + 1;
  });
  take(limit);
}

// The start of the first line that begins after `at` (behind the first LF
// at or after it), or `size`.
std::size_t LineStartAfter(const ReadTextAt& readAt, std::size_t size,
                           std::size_t at, char* buffer) {
  while (at < size) {
    std::size_t got = readAt(at, buffer, std::min(kStretch, size - at));
    if (got == 0) break;
    if (const void* lf = std::memchr(buffer, '\n', got)) {
      return at +
             static_cast<std::size_t>(static_cast<const char*>(lf) - buffer) +
             1;
    }
    at += got;
  }
  return size;
}

// Reads the lines that begin in [from, to) of the file, a stretch at a
// time; the last of them may end beyond `to`.
void ReadPiece(const ReadTextAt& readAt, std::size_t size, std::size_t from,
               std::size_t to, bool listAreas, bool ctrlZEndsText,
               ControlFilePiece& piece) {
  // Our own control file takes about 290 bytes an area.
  if (listAreas) piece.areas.reserve((to - from) / 256 + 1);
  auto buffer = std::make_unique_for_overwrite<char[]>(kStretch);
  char* bytes = buffer.get();
  std::size_t pos =
      from == 0 ? 0 : LineStartAfter(readAt, size, from - 1, bytes);
  while (pos < to) {
    std::size_t got = readAt(pos, bytes, std::min(kStretch, size - pos));
    if (got == 0) return;
    std::size_t limit = got;
    bool last = false;
    if (pos + got > to) {
      // The lines that begin at `to` or later are the next piece's.
      std::size_t at = to - 1 - pos;
      if (const void* lf = std::memchr(bytes + at, '\n', got - at)) {
        limit =
            static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
        last = true;
      }
    }
    if (const void* ctrlZ =
            ctrlZEndsText ? std::memchr(bytes, '\x1a', limit) : nullptr) {
      limit = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - bytes);
      piece.endsText = true;
      last = true;
    }
    // A stretch ends with a whole line, unless one line is longer than it.
    bool longLine = false;
    if (!last && pos + got < size) {
      std::size_t end = limit;
      while (end > 0 && bytes[end - 1] != '\n') --end;
      if (end > 0) {
        limit = end;
      } else {
        longLine = true;
      }
    }
    ReadLines(bytes, limit, pos, listAreas, piece);
    if (last) return;
    pos = longLine ? LineStartAfter(readAt, size, pos + limit - 1, bytes)
                   : pos + limit;
  }
}

ReadTextAt TextReader(std::string_view text) {
  return [text](std::size_t offset, char* into, std::size_t room) {
    std::size_t count =
        offset < text.size() ? std::min(room, text.size() - offset) : 0;
    if (count != 0) std::memcpy(into, text.data() + offset, count);
    return count;
  };
}

}  // namespace

ReplacedAreaTable ReadControlFileAreas(std::size_t size,
                                       const ReadTextAt& readAt, bool listAreas,
                                       bool ctrlZEndsText) {
  const std::size_t threads = PhaseThreads(size);
  const std::size_t step = size / (threads * 4) + 1;
  std::vector<ControlFilePiece> pieces((size + step - 1) / step);
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    ReadPiece(readAt, size, p * step, std::min(size, (p + 1) * step), listAreas,
              ctrlZEndsText, pieces[p]);
  });

  ReplacedAreaTable table;
  table.listed = listAreas;
  std::size_t total = 0;
  for (const ControlFilePiece& piece : pieces) {
    total += piece.areaCount;
    if (piece.endsText) break;
  }
  table.areaCount = total;
  if (!listAreas) return table;
  // Each piece's areas go to their place on the threads; then the few tags
  // that stand in a later piece than their area's Msgarea line.
  std::vector<std::size_t> firstArea(pieces.size() + 1, 0);
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    firstArea[p + 1] = firstArea[p] + pieces[p].areas.size();
  }
  table.areas.resize(total);
  ForEachPiece(pieces.size(), PhaseThreads(total * sizeof(ReplacedAreaRecord)),
               [&](std::size_t p) {
                 if (firstArea[p] < total) {
                   std::copy_n(
                       pieces[p].areas.begin(),
                       std::min(pieces[p].areas.size(), total - firstArea[p]),
                       table.areas.begin() + firstArea[p]);
                 }
               });
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (firstArea[p] > 0 && firstArea[p] <= total && pieces[p].leadingTag) {
      table.areas[firstArea[p] - 1].tagHash = *pieces[p].leadingTag;
    }
    if (pieces[p].endsText) break;
  }
  return table;
}

ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas,
                                       bool ctrlZEndsText) {
  return ReadControlFileAreas(text.size(), TextReader(text), listAreas,
                              ctrlZEndsText);
}

ReplacedAreaTexts ControlFileAreaTexts(std::string_view text, std::size_t at,
                                       bool ctrlZEndsText) {
  if (ctrlZEndsText) text = text.substr(0, text.find('\x1a'));
  ReplacedAreaTexts texts;
  const char* end = text.data() + text.size();
  const char* line = text.data() + std::min(at, text.size());
  bool first = true;
  while (line < end) {
    const char* lineEnd = static_cast<const char*>(
        std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    if (!lineEnd) lineEnd = end;
    const char* word = line;
    while (word < lineEnd && IsWordBlank(*word)) ++word;
    std::string_view keyword = NextWord(word, lineEnd);
    std::string_view value = NextWord(keyword.data() + keyword.size(), lineEnd);
    if (EqualIgnoringCase(keyword, "Msgarea")) {
      if (!first) break;
      texts.name = value;
    } else if (EqualIgnoringCase(keyword, "Tag")) {
      texts.tag = value;
    }
    first = false;
    line = lineEnd == end ? end : lineEnd + 1;
  }
  return texts;
}

ReplacedAreaTexts ControlFileAreaTexts(const ReadTextAt& readAt, std::size_t at,
                                       bool ctrlZEndsText) {
  auto window = std::make_unique_for_overwrite<char[]>(kAreaWindow);
  std::size_t got = readAt(at, window.get(), kAreaWindow);
  return ControlFileAreaTexts(std::string_view(window.get(), got), 0,
                              ctrlZEndsText);
}

bool IsOwnControlFileHead(std::string_view head) {
  constexpr std::string_view kOwnHead = "% This list was created by TARVELO";
  static_assert(kOwnHead.size() == kOwnHeadSize);
  return head.starts_with(kOwnHead);
}

}  // namespace tarvelo
