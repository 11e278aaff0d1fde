#include "readers/last_night/control_file_piece.h"

#include <algorithm>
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

// The lines of an area as this program writes them: the keyword behind
// eight blanks, the value from the nineteenth byte on; by the keyword's
// first letter.
struct OwnAreaLine {
  std::string_view head;  // the eighteen bytes before the value
  int field;              // an AreaTextField, or -1 for the tag
};

const OwnAreaLine* OwnAreaLineOf(char keywordLetter) {
  static constexpr OwnAreaLine kAccess{"        ACS       ", kAccessText};
  static constexpr OwnAreaLine kDescription{"        Desc      ",
                                            kDescriptionText};
  static constexpr OwnAreaLine kPath{"        Path      ", kPathText};
  static constexpr OwnAreaLine kTag{"        Tag       ", -1};
  switch (keywordLetter) {
    case 'A':
      return &kAccess;
    case 'D':
      return &kDescription;
    case 'P':
      return &kPath;
    case 'T':
      return &kTag;
    default:
      return nullptr;
  }
}

// Reads the line [line, lineEnd) when it is one of our own area lines whose
// value is a word (the tag) or a text that begins with no blank; returns
// false for any other line, which the general reading takes.
bool ReadOwnAreaLine(const char* line, const char* lineEnd,
                     ControlFilePiece& piece) {
  constexpr std::size_t kHead = 18;
  if (lineEnd - line <= static_cast<std::ptrdiff_t>(kHead) ||
      KindOf(line[kHead]) != 0) {
    return false;
  }
  const OwnAreaLine* own = OwnAreaLineOf(line[8]);
  if (!own || std::memcmp(line, own->head.data(), kHead) != 0) return false;
  std::string_view value = LineValue(line + kHead, lineEnd);
  if (own->field >= 0) {
    TakeText(own->field, value, piece);
    return true;
  }
  // A tag without a blank in it is all of the value.
  if (FindEitherByte(value.data(), value.data() + value.size(), ' ', '\t') !=
          value.data() + value.size() ||
      value.find('\r') != value.npos) {
    return false;
  }
  TakeTag(value, piece);
  return true;
}

// Takes the line [line, lineEnd) of `text` (which holds `size` bytes, from
// the file's byte `base` on) when its first word is "Msgarea", or with
// `listAreas` one of the keywords of an area's texts or a division's: most
// lines of a control file begin otherwise, and are passed over at their
// first letter.
void ReadLine(const char* text, std::size_t size, std::size_t base,
              const char* line, const char* lineEnd, bool listAreas,
              ControlFilePiece& piece) {
  // Our own area lines stand behind eight blanks.
  if (lineEnd - line >= 8 && std::memcmp(line, "        ", 8) == 0) {
    if (listAreas && ReadOwnAreaLine(line, lineEnd, piece)) return;
    line += 8;
  }
  while (line < lineEnd && IsWordBlank(*line)) ++line;
  if (line == lineEnd) return;
  const char* wordEnd = line;
  while (wordEnd < lineEnd && !EndsWord(*wordEnd)) ++wordEnd;
  const std::string_view keyword(line,
                                 static_cast<std::size_t>(wordEnd - line));
  const std::size_t at = base + static_cast<std::size_t>(line - text);
  if (EqualIgnoringCase(keyword, "MSGAREA")) {
    BeginArea(at, NextWord(wordEnd, text + size), listAreas, piece);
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
        TakeTag(NextWord(wordEnd, text + size), piece);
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

// Whether a line whose first byte is `c` (or, behind our own eight blanks,
// its ninth) may be one that ReadLine takes.
bool MayBeKeywordLine(char c, bool listAreas) {
  if (IsWordBlank(c)) return true;
  c = static_cast<char>(c | 32);
  return c == 'm' ||
         (listAreas && (c == 't' || c == 'a' || c == 'd' || c == 'p'));
}

// Reads each line of [0, limit) of `bytes`, the file's bytes from `base`.
// Most lines begin with another letter than the keywords' and are passed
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
