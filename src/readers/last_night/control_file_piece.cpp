#include "readers/last_night/control_file_piece.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "model/ascii_case.h"
#include "model/byte_scan.h"
#include "readers/last_night/control_file_words.h"

namespace tarvelo {
namespace {

// A Msgarea line: the area begun last is closed, a new one opened.
void BeginArea(std::size_t at, std::string_view name, bool listAreas,
               ControlFilePiece& piece) {
  ++piece.areaCount;
  if (!listAreas) return;
  if (!piece.areas.empty()) {
    piece.areas.back().tagHash = piece.open.tag;
    piece.areas.back().textsHash =
        static_cast<std::uint32_t>(PartsSum(piece.open.parts));
  }
  // Until its lines say otherwise, an area's texts are empty.
  static const OpenArea kEmptyArea = [] {
    OpenArea empty;
    for (int field = kNameText; field < kAreaTextFields; ++field) {
      empty.parts[field] = AreaTextPart(static_cast<AreaTextField>(field), {});
    }
    return empty;
  }();
  piece.areas.push_back(
      {kEmptyArea.tag, 0,
       static_cast<std::uint32_t>(at <= kNarrowPlaces ? at : 0)});
  if (piece.wide) piece.widePlaces.push_back(at);
  piece.open = kEmptyArea;
  piece.open.parts[kNameText] = AreaTextPart(kNameText, name);
}

// Gives the area begun last (or the leading lines) a text's part.
void TakeText(int field, std::string_view value, ControlFilePiece& piece) {
  const std::uint64_t part =
      AreaTextPart(static_cast<AreaTextField>(field), value);
  if (piece.areas.empty()) {
    piece.leading.parts[field] = part;
  } else {
    piece.open.parts[field] = part;
  }
}

void TakeTag(std::string_view tag, ControlFilePiece& piece) {
  if (piece.areas.empty()) {
    piece.leading.tag = TagHash(tag);
  } else {
    piece.open.tag = TagHash(tag);
  }
}

// Eight bytes, or two, of a text as one number, to be compared at once.
std::uint64_t EightBytes(const char* at) {
  std::uint64_t bytes;
  std::memcpy(&bytes, at, 8);
  return bytes;
}
std::uint16_t TwoBytes(const char* at) {
  std::uint16_t bytes;
  std::memcpy(&bytes, at, 2);
  return bytes;
}

// The number that EightBytes (or TwoBytes) reads of `text`.
template <std::size_t size>
constexpr std::uint64_t BytesOf(const char (&text)[size]) {
  std::uint64_t bytes = 0;
  for (std::size_t i = 0; i + 1 < size; ++i) {
    const std::size_t at =
        std::endian::native == std::endian::little ? i : size - 2 - i;
    bytes |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * at);
  }
  return bytes;
}

// Whether [at, end) holds a byte below 33: a blank, a tab, a CR or another
// control character; eight bytes at a time, the last eight once more.
bool HoldsBlankOrControl(const char* at, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  auto below33 = [](std::uint64_t word) {
    return ((word - kOnes * 33) & ~word & kHighs) != 0;
  };
  if (end - at < 8) {
    for (; at < end; ++at) {
      if (static_cast<unsigned char>(*at) < 33) return true;
    }
    return false;
  }
  for (; end - at > 8; at += 8) {
    if (below33(EightBytes(at))) return true;
  }
  return below33(EightBytes(end - 8));
}

// Reads the line [line, lineEnd), which begins with eight blanks and is
// longer than eighteen bytes, when it is one of our own area lines (the
// keyword behind the blanks, the value from the nineteenth byte on) whose
// value is a text that begins with no blank, or for the tag a word; returns
// false for any other line, which the general reading takes.
inline bool ReadOwnAreaLine(const char* line, const char* lineEnd,
                            ControlFilePiece& piece) {
  constexpr std::size_t kHead = 18;
  int field;
  switch (EightBytes(line + 8)) {
    case BytesOf("ACS     "):
      field = kAccessText;
      break;
    case BytesOf("Desc    "):
      field = kDescriptionText;
      break;
    case BytesOf("Path    "):
      field = kPathText;
      break;
    case BytesOf("Tag     "):
      field = -1;
      break;
    default:
      return false;
  }
  if (TwoBytes(line + 16) != BytesOf("  ") || KindOf(line[kHead]) != 0) {
    return false;
  }
  const char* value = line + kHead;
  const char* end = lineEnd;
  while (end[-1] == '\r') --end;  // the value's first byte is none
  const std::string_view text(value, static_cast<std::size_t>(end - value));
  if (field >= 0) {
    TakeText(field, text, piece);
    return true;
  }
  // A tag with neither a blank nor a control character in it is all of the
  // value; the general reading takes the first word of any other.
  if (HoldsBlankOrControl(value, end)) return false;
  TakeTag(text, piece);
  return true;
}

// Takes the line [line, lineEnd) of `text` (the file's bytes from `base`
// on), whose first word is no blank, when that word is "Msgarea", or with
// `listAreas` one of the keywords of an area's texts or a division's.
void ReadKeywordLine(const char* text, std::size_t base, const char* line,
                     const char* lineEnd, bool listAreas,
                     ControlFilePiece& piece) {
  const char* wordEnd = line;
  while (wordEnd < lineEnd && !EndsWord(*wordEnd)) ++wordEnd;
  const std::string_view keyword(line,
                                 static_cast<std::size_t>(wordEnd - line));
  const std::size_t at = base + static_cast<std::size_t>(line - text);
  if (EqualIgnoringCase(keyword, "MSGAREA")) {
    BeginArea(at, NextWord(wordEnd, lineEnd), listAreas, piece);
    return;
  }
  if (!listAreas) return;
  const bool begins = EqualIgnoringCase(keyword, "MSGDIVISIONBEGIN");
  if (begins || EqualIgnoringCase(keyword, "MSGDIVISIONEND")) {
    piece.divisionLines.push_back(
        {at, begins,
         begins ? std::string(NextWord(wordEnd, lineEnd)) : std::string()});
    return;
  }
  switch (keyword[0] | 32) {
    case 't':
      if (EqualIgnoringCase(keyword, "TAG")) {
        TakeTag(NextWord(wordEnd, lineEnd), piece);
      }
      break;
    case 'a':
      if (EqualIgnoringCase(keyword, "ACS")) {
        TakeText(kAccessText, LineValue(wordEnd, lineEnd), piece);
      }
      break;
    case 'd':
      if (EqualIgnoringCase(keyword, "DESC") ||
          EqualIgnoringCase(keyword, "DESCRIPTION")) {
        TakeText(kDescriptionText, LineValue(wordEnd, lineEnd), piece);
      }
      break;
    case 'p':
      if (EqualIgnoringCase(keyword, "PATH")) {
        TakeText(kPathText, LineValue(wordEnd, lineEnd), piece);
      }
      break;
    default:
      break;
  }
}

// Whether a line whose first word begins with `c` may be one that
// ReadKeywordLine takes: most lines of a control file begin otherwise.
bool MayBeKeywordLine(char c, bool listAreas) {
  c = static_cast<char>(c | 32);
  return c == 'm' ||
         (listAreas && (c == 't' || c == 'a' || c == 'd' || c == 'p'));
}

// Takes the line [line, lineEnd) of `text` (the file's bytes from `base`
// on). Our own lines are told by their first eight bytes: "Msgarea ", or
// eight blanks and the keyword of an area's line behind them.
inline void ReadLine(const char* text, std::size_t base, const char* line,
                     const char* lineEnd, bool listAreas,
                     ControlFilePiece& piece) {
  if (lineEnd - line >= 8) {
    const std::uint64_t head = EightBytes(line);
    if (head == BytesOf("Msgarea ")) {
      BeginArea(base + static_cast<std::size_t>(line - text),
                NextWord(line + 7, lineEnd), listAreas, piece);
      return;
    }
    if (head == BytesOf("        ")) {
      if (listAreas && lineEnd - line > 18 &&
          ReadOwnAreaLine(line, lineEnd, piece)) {
        return;
      }
      line += 8;
    }
  }
  if (line == lineEnd) return;
  if (IsWordBlank(*line)) {
    while (line < lineEnd && IsWordBlank(*line)) ++line;
    if (line == lineEnd) return;
  }
  if (MayBeKeywordLine(*line, listAreas)) {
    ReadKeywordLine(text, base, line, lineEnd, listAreas, piece);
  }
}

// Reads each line of [0, limit) of `bytes`, the file's bytes from `base`.
void ReadLines(const char* bytes, std::size_t limit, std::size_t base,
               bool listAreas, ControlFilePiece& piece) {
  std::size_t line = 0;
  ForEachByte(bytes, limit, '\n', [&](std::size_t lf) {
    ReadLine(bytes, base, bytes + line, bytes + lf, listAreas, piece);
    line = lf + 1;
  });
  ReadLine(bytes, base, bytes + line, bytes + limit, listAreas, piece);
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

}  // namespace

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

}  // namespace tarvelo
