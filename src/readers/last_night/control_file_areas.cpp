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
bool EndsWord(char c) { return IsWordBlank(c) || c == '\n' || c == '\x1a'; }

// What a byte is to the words of a line: 1 a blank between words, 2 the end
// of the line (or of the text), 0 a part of a word.
constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  kinds[' '] = kinds['\t'] = kinds['\r'] = 1;
  kinds['\n'] = kinds['\x1a'] = 2;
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

// The value of a line [at, end) behind its keyword: from the first byte
// that is no blank on, to the line's end, without the CR before its LF.
std::string_view LineValue(const char* at, const char* end) {
  while (at < end && KindOf(*at) == 1) ++at;
  while (end > at && end[-1] == '\r') --end;
  return {at, static_cast<std::size_t>(end - at)};
}

// The hashes that the lines of the area begun last have given so far: its
// tag's, and the part of each compared text (the division's aside, which
// is added once the pieces are put together).
struct OpenArea {
  std::uint64_t tag = TagHash({});
  std::uint64_t parts[kAreaTextFields] = {};
};

// What the lines before a piece's first Msgarea line give: they belong to
// the last area of an earlier piece.
struct LeadingLines {
  std::optional<std::uint64_t> tag;
  std::optional<std::uint64_t> parts[kAreaTextFields];
};

struct DivisionLine {
  std::size_t at;
  bool begins;  // MsgDivisionBegin, else MsgDivisionEnd
  std::string name;
};

// What one piece of the file finds; the pieces are put together in order.
// The last of its areas is left open: a later piece's leading lines may
// still give it texts.
struct ControlFilePiece {
  std::size_t areaCount = 0;
  std::vector<ReplacedAreaRecord> areas;
  bool wide = false;  // the file is larger than kNarrowPlaces
  std::vector<std::size_t> widePlaces;
  OpenArea open;
  LeadingLines leading;
  std::vector<DivisionLine> divisionLines;
  bool endsText = false;  // it holds the Ctrl-Z that ends the text
};

std::uint64_t PartsSum(const std::uint64_t (&parts)[kAreaTextFields]) {
  std::uint64_t sum = 0;
  for (std::uint64_t part : parts) sum += part;
  return sum;
}

// A control file is read this much at a time: a buffer small enough to stay
// in the cache, which the allocator hands each piece again without asking
// the system.
constexpr std::size_t kStretch = std::size_t{1} << 16;
// How far from its Msgarea line an area's Tag line is looked for again.
constexpr std::size_t kAreaWindow = std::size_t{1} << 16;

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

// How many of the table's division marks stand before `at`.
std::size_t DivisionMarksBefore(const ReplacedAreaTable& table,
                                std::size_t at) {
  return static_cast<std::size_t>(
      std::lower_bound(table.divisions.begin(), table.divisions.end(), at,
                       [](const ReplacedDivisionMark& mark, std::size_t place) {
                         return mark.at < place;
                       }) -
      table.divisions.begin());
}

// Gives each piece's last area what the leading lines of the pieces after
// it give, up to the next piece that begins an area; the last line counts.
// Piece p's areas are table.areas[firstArea[p], firstArea[p + 1]).
void CloseOpenAreas(const std::vector<ControlFilePiece>& pieces,
                    const std::vector<std::size_t>& firstArea,
                    ReplacedAreaTable& table) {
  const std::size_t total = table.areas.size();
  std::optional<std::size_t> last;  // the open area, by its place in table
  OpenArea open;
  auto close = [&] {
    if (!last) return;
    table.areas[*last].tagHash = open.tag;
    table.areas[*last].textsHash =
        static_cast<std::uint32_t>(PartsSum(open.parts));
  };
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const ControlFilePiece& piece = pieces[p];
    if (last) {
      if (piece.leading.tag) open.tag = *piece.leading.tag;
      for (int field = 0; field < kAreaTextFields; ++field) {
        if (piece.leading.parts[field]) {
          open.parts[field] = *piece.leading.parts[field];
        }
      }
    }
    if (firstArea[p + 1] > firstArea[p] && firstArea[p] < total) {
      close();
      last = std::min(total, firstArea[p + 1]) - 1;
      open = piece.open;
    }
    if (piece.endsText) break;
  }
  close();
}

// Lists the divisions as the BBS's compiler nests them (an end with no
// begin is passed over) and adds each area's division to its hash.
void AddDivisions(const std::vector<ControlFilePiece>& pieces,
                  const std::vector<std::size_t>& firstArea,
                  ReplacedAreaTable& table) {
  std::vector<std::string_view> open;
  std::string name;
  for (const ControlFilePiece& piece : pieces) {
    for (const DivisionLine& line : piece.divisionLines) {
      if (line.begins) {
        open.push_back(line.name);
      } else if (!open.empty()) {
        open.pop_back();
      }
      name.clear();
      for (std::string_view division : open) {
        if (!name.empty()) name += '.';
        name += division;
      }
      table.divisions.push_back({line.at, name});
    }
    if (piece.endsText) break;
  }
  if (table.divisions.empty()) {
    const std::uint64_t none = AreaTextPart(kDivisionText, {});
    for (ReplacedAreaRecord& area : table.areas) {
      area.textsHash += static_cast<std::uint32_t>(none);
    }
    return;
  }
  std::vector<std::uint64_t> parts;
  parts.reserve(table.divisions.size() + 1);
  parts.push_back(AreaTextPart(kDivisionText, {}));
  for (const ReplacedDivisionMark& mark : table.divisions) {
    parts.push_back(AreaTextPart(kDivisionText, mark.name));
  }
  const std::size_t total = table.areas.size();
  ForEachPiece(pieces.size(), PhaseThreads(total * sizeof(ReplacedAreaRecord)),
               [&](std::size_t p) {
                 const std::size_t end = std::min(total, firstArea[p + 1]);
                 if (firstArea[p] >= end) return;
                 // The marks before the piece's first area, then those
                 // among its areas.
                 std::size_t mark =
                     DivisionMarksBefore(table, PlaceOf(table, firstArea[p]));
                 for (std::size_t i = firstArea[p]; i < end; ++i) {
                   const std::size_t at = PlaceOf(table, i);
                   while (mark < table.divisions.size() &&
                          table.divisions[mark].at < at) {
                     ++mark;
                   }
                   table.areas[i].textsHash +=
                       static_cast<std::uint32_t>(parts[mark]);
                 }
               });
}

}  // namespace

ReplacedAreaTable ReadControlFileAreas(std::size_t size,
                                       const ReadTextAt& readAt,
                                       bool listAreas) {
  const std::size_t threads = PhaseThreads(size);
  const std::size_t step = size / (threads * 4) + 1;
  std::vector<ControlFilePiece> pieces((size + step - 1) / step);
  for (ControlFilePiece& piece : pieces) piece.wide = size > kNarrowPlaces;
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
  // Each piece's areas go to their place on the threads; then the few texts
  // that stand in a later piece than their area's Msgarea line.
  std::vector<std::size_t> firstArea(pieces.size() + 1, 0);
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    firstArea[p + 1] = firstArea[p] + pieces[p].areas.size();
  }
  table.areas.resize(total);
  // Each piece lets its areas go once they are copied: the table and all
  // pieces are not held at once.
  ForEachPiece(pieces.size(), PhaseThreads(total * sizeof(ReplacedAreaRecord)),
               [&](std::size_t p) {
                 if (firstArea[p] < total) {
                   std::copy_n(
                       pieces[p].areas.begin(),
                       std::min(pieces[p].areas.size(), total - firstArea[p]),
                       table.areas.begin() + firstArea[p]);
                 }
                 std::vector<ReplacedAreaRecord>().swap(pieces[p].areas);
               });
  if (size > kNarrowPlaces) {
    for (const ControlFilePiece& piece : pieces) {
      table.widePlaces.insert(table.widePlaces.end(), piece.widePlaces.begin(),
                              piece.widePlaces.end());
    }
    table.widePlaces.resize(total);
  }
  CloseOpenAreas(pieces, firstArea, table);
  AddDivisions(pieces, firstArea, table);
  return table;
}

ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas) {
  return ReadControlFileAreas(text.size(), TextReader(text), listAreas);
}

// Reads the texts of the area whose Msgarea line begins `text`, up to the
// next Msgarea line; returns false when `text` ends first.
bool ReadAreaTexts(std::string_view text, ReplacedAreaTexts& texts) {
  const char* end = text.data() + text.size();
  const char* line = text.data();
  bool first = true;
  while (line < end) {
    const char* lineEnd = static_cast<const char*>(
        std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    const bool whole = lineEnd != nullptr;
    if (!lineEnd) lineEnd = end;
    const char* word = line;
    while (word < lineEnd && IsWordBlank(*word)) ++word;
    std::string_view keyword = NextWord(word, lineEnd);
    const char* rest = keyword.data() + keyword.size();
    if (EqualIgnoringCase(keyword, "Msgarea")) {
      if (!first) return true;
      texts.name = NextWord(rest, lineEnd);
    } else if (EqualIgnoringCase(keyword, "Tag")) {
      texts.tag = NextWord(rest, lineEnd);
    } else if (EqualIgnoringCase(keyword, "ACS")) {
      texts.access = LineValue(rest, lineEnd);
    } else if (EqualIgnoringCase(keyword, "Desc") ||
               EqualIgnoringCase(keyword, "Description")) {
      texts.description = LineValue(rest, lineEnd);
    } else if (EqualIgnoringCase(keyword, "Path")) {
      texts.path = LineValue(rest, lineEnd);
    }
    if (!whole) return false;
    first = false;
    line = lineEnd + 1;
  }
  return false;
}

ReplacedAreaTexts ControlFileAreaTexts(std::string_view text, std::size_t at) {
  text = text.substr(0, text.find('\x1a'));
  ReplacedAreaTexts texts;
  ReadAreaTexts(text.substr(std::min(at, text.size())), texts);
  return texts;
}

ReplacedAreaTexts ControlFileAreaTexts(const ReadTextAt& readAt,
                                       std::size_t at) {
  // Our own area takes some three hundred bytes; a longer one is read again
  // in a larger window.
  for (std::size_t window = 1024;; window *= 2) {
    auto bytes = std::make_unique_for_overwrite<char[]>(window);
    std::size_t got = readAt(at, bytes.get(), window);
    std::string_view text(bytes.get(), got);
    const std::size_t ctrlZ = text.find('\x1a');
    text = text.substr(0, ctrlZ);
    ReplacedAreaTexts texts;
    if (ReadAreaTexts(text, texts) || got < window || ctrlZ != text.npos ||
        window >= kAreaWindow) {
      // A last line that the window cut is read as far as it goes.
      return texts;
    }
  }
}

std::string ControlFileDivisionAt(const ReplacedAreaTable& table,
                                  std::size_t at) {
  std::size_t before = DivisionMarksBefore(table, at);
  return before == 0 ? std::string() : table.divisions[before - 1].name;
}

}  // namespace tarvelo
