#include "readers/control_file_areas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// Blanks and tabs separate words; a CR is no part of a line's text.
bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool EndsWord(char c) { return IsWordBlank(c) || c == '\n' || c == '\x1a'; }

// The word of [at, end) that starts at or after `at`. Every byte that ends
// a word is at most a blank: the others are passed over at one test each.
std::string_view NextWord(const char* at, const char* end) {
  while (at < end && IsWordBlank(*at)) ++at;
  const char* start = at;
  while (at < end &&
         (static_cast<unsigned char>(*at) > ' ' || !EndsWord(*at))) {
    ++at;
  }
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

typedef char Bytes16 __attribute__((vector_size(16)));

// Calls `hit(at)` for every g or G in [from, to) of `text`, in order: the
// third letter of both "Msgarea" and "Tag", sixteen bytes at a time, for
// the few of them that a control file holds.
template <typename Hit>
void ForEachLetterG(const char* text, std::size_t from, std::size_t to,
                    Hit&& hit) {
  const Bytes16 caseBit = {32, 32, 32, 32, 32, 32, 32, 32,
                           32, 32, 32, 32, 32, 32, 32, 32};
  const Bytes16 g = {'g', 'g', 'g', 'g', 'g', 'g', 'g', 'g',
                     'g', 'g', 'g', 'g', 'g', 'g', 'g', 'g'};
  std::size_t at = from;
  for (; at + 16 <= to; at += 16) {
    Bytes16 bytes;
    std::memcpy(&bytes, text + at, 16);
    Bytes16 hits = (bytes | caseBit) == g;
    std::uint64_t halves[2];
    std::memcpy(halves, &hits, 16);
    if ((halves[0] | halves[1]) == 0) continue;
    for (std::size_t half = 0; half < 2; ++half) {
      if constexpr (std::endian::native == std::endian::little) {
        // Each hit sets all bits of its byte: the lowest set bit tells it.
        for (std::uint64_t bits = halves[half]; bits != 0;) {
          auto byte = static_cast<std::size_t>(std::countr_zero(bits)) / 8;
          bits &= ~(std::uint64_t{0xFF} << (byte * 8));
          hit(at + half * 8 + byte);
        }
      } else {
        for (std::size_t i = half * 8; i < half * 8 + 8; ++i) {
          if (hits[i]) hit(at + i);
        }
      }
    }
  }
  for (; at < to; ++at) {
    if ((text[at] | 32) == 'g') hit(at);
  }
}

// Whether the word at `start` of `text`, which begins with a line, is the
// first of its line.
bool BeginsLine(const char* text, std::size_t start) {
  while (start > 0 && IsWordBlank(text[start - 1])) --start;
  return start == 0 || text[start - 1] == '\n';
}

// Takes the keyword whose third letter is the g at `g` of `text` (which
// begins with a line and holds `size` bytes, from the file's byte `base`
// on), if it begins its line: "Msgarea <name>", or with `listAreas`
// "Tag <tag>".
void ReadKeyword(const char* text, std::size_t size, std::size_t base,
                 std::size_t g, bool listAreas, ControlFilePiece& piece) {
  if (g < 2) return;
  const char first = static_cast<char>(text[g - 2] | 32);
  const char second = static_cast<char>(text[g - 1] | 32);
  const bool msgarea = first == 'm' && second == 's';
  if (!msgarea && !(listAreas && first == 't' && second == 'a')) return;
  const std::size_t start = g - 2;
  const std::size_t end = start + (msgarea ? 7 : 3);
  if (end > size || (end < size && !EndsWord(text[end])) ||
      (msgarea &&
       !EqualIgnoringCase(std::string_view(text + start, 7), "MSGAREA")) ||
      !BeginsLine(text, start)) {
    return;
  }
  if (msgarea) {
    ++piece.areaCount;
    if (listAreas) piece.areas.push_back({TagHash({}), base + start});
    return;
  }
  std::uint64_t tag = TagHash(NextWord(text + end, text + size));
  if (piece.areas.empty()) {
    piece.leadingTag = tag;
  } else {
    piece.areas.back().tagHash = tag;
  }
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
               std::size_t to, bool listAreas, ControlFilePiece& piece) {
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
    if (const void* ctrlZ = std::memchr(bytes, '\x1a', limit)) {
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
    ForEachLetterG(bytes, 0, limit, [&](std::size_t g) {
      ReadKeyword(bytes, limit, pos, g, listAreas, piece);
    });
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
                                       const ReadTextAt& readAt,
                                       bool listAreas) {
  const std::size_t threads = PhaseThreads(size);
  const std::size_t step = size / (threads * 4) + 1;
  std::vector<ControlFilePiece> pieces((size + step - 1) / step);
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    ReadPiece(readAt, size, p * step, std::min(size, (p + 1) * step), listAreas,
              pieces[p]);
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

ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas) {
  return ReadControlFileAreas(text.size(), TextReader(text), listAreas);
}

ReplacedAreaTexts ControlFileAreaTexts(std::string_view text, std::size_t at) {
  text = text.substr(0, text.find('\x1a'));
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

ReplacedAreaTexts ControlFileAreaTexts(const ReadTextAt& readAt,
                                       std::size_t at) {
  auto window = std::make_unique_for_overwrite<char[]>(kAreaWindow);
  std::size_t got = readAt(at, window.get(), kAreaWindow);
  return ControlFileAreaTexts(std::string_view(window.get(), got), 0);
}

}  // namespace tarvelo
