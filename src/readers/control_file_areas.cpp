#include "readers/control_file_areas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// Blanks and tabs separate words; a CR is no part of a line's text.
bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool EndsWord(char c) { return IsWordBlank(c) || c == '\n' || c == '\x1a'; }

// The word of [at, end) that starts at or after `at`.
std::string_view NextWord(const char* at, const char* end) {
  while (at < end && IsWordBlank(*at)) ++at;
  const char* start = at;
  while (at < end && !EndsWord(*at)) ++at;
  return {start, static_cast<std::size_t>(at - start)};
}

// What one piece of the text finds; the pieces are put together in order.
struct ControlFilePiece {
  std::size_t areaCount = 0;
  std::vector<ReplacedAreaRecord> areas;
  // The hash of the last Tag line before the piece's first Msgarea line:
  // it belongs to the last area of an earlier piece.
  std::optional<std::uint64_t> leadingTag;
  bool endsText = false;  // it holds the Ctrl-Z that ends the text
};

typedef char Bytes16 __attribute__((vector_size(16)));

Bytes16 LoadBytes(const char* at) {
  Bytes16 bytes;
  std::memcpy(&bytes, at, 16);
  return bytes;
}

Bytes16 EveryByte(char c) {
  return Bytes16{c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c};
}

// Calls `hit(at)` for every place in [from, to) of `text` where three bytes
// spell "sga" (the middle of "Msgarea") or, with `tags`, "tag", in any case,
// in order: sixteen places at a time, for the few that a control file has.
template <typename Hit>
void ForEachKeywordHit(const char* text, std::size_t from, std::size_t to,
                       bool tags, Hit&& hit) {
  const Bytes16 caseBit = EveryByte(32);
  const Bytes16 s = EveryByte('s'), g = EveryByte('g'), a = EveryByte('a');
  const Bytes16 t = EveryByte('t');
  auto isHit = [tags](const char* at) {
    char c0 = static_cast<char>(at[0] | 32), c1 = static_cast<char>(at[1] | 32),
         c2 = static_cast<char>(at[2] | 32);
    return (c0 == 's' && c1 == 'g' && c2 == 'a') ||
           (tags && c0 == 't' && c1 == 'a' && c2 == 'g');
  };
  std::size_t at = from;
  for (; at + 18 <= to; at += 16) {
    Bytes16 b0 = LoadBytes(text + at) | caseBit;
    Bytes16 b1 = LoadBytes(text + at + 1) | caseBit;
    Bytes16 b2 = LoadBytes(text + at + 2) | caseBit;
    Bytes16 hits = (b0 == s) & (b1 == g) & (b2 == a);
    if (tags) hits |= (b0 == t) & (b1 == a) & (b2 == g);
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
  for (; at + 2 < to; ++at) {
    if (isHit(text + at)) hit(at);
  }
}

// Whether the word at `start` is the first of its line, which begins at or
// after `from`.
bool BeginsLine(const char* text, std::size_t from, std::size_t start) {
  while (start > from && IsWordBlank(text[start - 1])) --start;
  return start == from || text[start - 1] == '\n';
}

// Takes the keyword that `hit` points into, if it begins its line:
// "Msgarea <name>", or with `listAreas` "Tag <tag>".
void ReadKeyword(const char* text, std::size_t from, std::size_t to,
                 std::size_t hit, bool listAreas, ControlFilePiece& piece) {
  const bool msgarea = (text[hit] | 32) == 's';
  if (msgarea && hit == from) return;  // no M before it in this piece
  const std::size_t start = msgarea ? hit - 1 : hit;
  const std::size_t end = start + (msgarea ? 7 : 3);
  if (end > to || (end < to && !EndsWord(text[end])) ||
      (msgarea &&
       !EqualIgnoringCase(std::string_view(text + start, 7), "MSGAREA")) ||
      !BeginsLine(text, from, start)) {
    return;
  }
  if (msgarea) {
    ++piece.areaCount;
    if (listAreas) piece.areas.push_back({TagHash({}), start});
    return;
  }
  std::uint64_t tag = TagHash(NextWord(text + end, text + to));
  if (piece.areas.empty()) {
    piece.leadingTag = tag;
  } else {
    piece.areas.back().tagHash = tag;
  }
}

// Reads the lines that start in [from, to) of `text`, a stretch at a time,
// so that a stretch is still in the cache when it is read after the look
// for a Ctrl-Z.
void ReadPiece(std::string_view text, std::size_t from, std::size_t to,
               bool listAreas, const ForgetReadText& forget,
               ControlFilePiece& piece) {
  // Our own control file takes about 290 bytes an area.
  if (listAreas) piece.areas.reserve((to - from) / 200 + 1);
  constexpr std::size_t kStretch = 1 << 16;
  constexpr std::size_t kForgetEvery = 1 << 18;
  const char* base = text.data();
  std::size_t forgotten = from;
  for (std::size_t at = from; at < to;) {
    // A keyword and its word stand on one line: a stretch ends with a line.
    std::size_t stretchEnd = std::min(to, at + kStretch);
    if (stretchEnd < to) {
      const void* lf = std::memchr(base + stretchEnd, '\n', to - stretchEnd);
      stretchEnd =
          lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base + 1)
             : to;
    }
    if (const void* ctrlZ = std::memchr(base + at, '\x1a', stretchEnd - at)) {
      to = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - base);
      stretchEnd = to;
      piece.endsText = true;
    }
    ForEachKeywordHit(base, at, stretchEnd, listAreas, [&](std::size_t hit) {
      ReadKeyword(base, from, to, hit, listAreas, piece);
    });
    at = stretchEnd;
    if (forget && at - forgotten >= kForgetEvery) {
      forget(forgotten, at);
      forgotten = at;
    }
  }
  if (forget) forget(forgotten, to);
}

// `text` cut into about `count` pieces that start at the start of a line.
std::vector<std::size_t> LfLinePieces(std::string_view text,
                                      std::size_t count) {
  std::vector<std::size_t> starts{0};
  std::size_t step = text.size() / std::max<std::size_t>(count, 1) + 1;
  for (std::size_t at = step; at < text.size(); at += step) {
    std::size_t lf = text.find('\n', std::max(at, starts.back()));
    if (lf == std::string_view::npos || lf + 1 >= text.size()) break;
    if (lf + 1 > starts.back()) starts.push_back(lf + 1);
    at = std::max(at, lf + 1);
  }
  starts.push_back(text.size());
  return starts;
}

}  // namespace

ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas,
                                       const ForgetReadText& forget) {
  std::size_t threads = PhaseThreads(text.size());
  std::vector<std::size_t> starts = LfLinePieces(text, threads * 4);
  std::vector<ControlFilePiece> pieces(starts.size() - 1);
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    ReadPiece(text, starts[p], starts[p + 1], listAreas, forget, pieces[p]);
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
  ForEachPiece(pieces.size(), threads, [&](std::size_t p) {
    if (firstArea[p] < total) {
      std::copy_n(pieces[p].areas.begin(),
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

ReplacedAreaTexts ControlFileAreaTexts(std::string_view text, std::size_t at) {
  text = text.substr(0, text.find('\x1a'));
  ReplacedAreaTexts texts;
  const char* end = text.data() + text.size();
  const char* line = text.data() + at;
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

}  // namespace tarvelo
