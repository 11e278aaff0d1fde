#include "readers/last_night/control_file_areas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "model/ascii_case.h"
#include "platform/parallel.h"
#include "readers/last_night/control_file_piece.h"
#include "readers/last_night/control_file_words.h"

namespace tarvelo {
namespace {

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
                                       const ReadTextAt& readAt, bool listAreas,
                                       bool ctrlZEndsText) {
  const std::size_t threads = PhaseThreads(size);
  const std::size_t step = size / (threads * 4) + 1;
  std::vector<ControlFilePiece> pieces((size + step - 1) / step);
  for (ControlFilePiece& piece : pieces) piece.wide = size > kNarrowPlaces;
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

ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas,
                                       bool ctrlZEndsText) {
  return ReadControlFileAreas(text.size(), TextReader(text), listAreas,
                              ctrlZEndsText);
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

ReplacedAreaTexts ControlFileAreaTexts(std::string_view text, std::size_t at,
                                       bool ctrlZEndsText) {
  if (ctrlZEndsText) text = text.substr(0, text.find('\x1a'));
  ReplacedAreaTexts texts;
  ReadAreaTexts(text.substr(std::min(at, text.size())), texts);
  return texts;
}

ReplacedAreaTexts ControlFileAreaTexts(const ReadTextAt& readAt, std::size_t at,
                                       bool ctrlZEndsText) {
  // Our own area takes some three hundred bytes; a longer one is read again
  // in a larger window.
  for (std::size_t window = 1024;; window *= 2) {
    auto bytes = std::make_unique_for_overwrite<char[]>(window);
    std::size_t got = readAt(at, bytes.get(), window);
    std::string_view text(bytes.get(), got);
    const std::size_t ctrlZ =
        ctrlZEndsText ? text.find('\x1a') : std::string_view::npos;
    text = text.substr(0, ctrlZ);
    ReplacedAreaTexts texts;
    if (ReadAreaTexts(text, texts) || got < window || ctrlZ != text.npos ||
        window >= kAreaWindow) {
      // A last line that the window cut is read as far as it goes.
      return texts;
    }
  }
}

bool IsOwnControlFileHead(std::string_view head) {
  constexpr std::string_view kOwnHead = "% This list was created by TARVELO";
  static_assert(kOwnHead.size() == kOwnHeadSize);
  return head.starts_with(kOwnHead);
}

std::string ControlFileDivisionAt(const ReplacedAreaTable& table,
                                  std::size_t at) {
  std::size_t before = DivisionMarksBefore(table, at);
  return before == 0 ? std::string() : table.divisions[before - 1].name;
}

}  // namespace tarvelo
