#include "readers/area_list/area_list.h"

#include "model/bounded_text.h"
#include "output/area_path_facts.h"
#include "platform/parallel.h"
#include "readers/input_lines.h"
#include "readers/keyword.h"

namespace tarvelo {
namespace {

constexpr char kBlank = ' ';
constexpr char kQuote = '"';
constexpr char kAccessMark = '^';

// The area manager writes the lines it makes itself with tabs between the
// words, so a tab separates words as a blank does.
bool IsWhite(char c) { return c == kBlank || c == '\t'; }

std::size_t SkipWhites(std::string_view line, std::size_t col) {
  while (col < line.size() && IsWhite(line[col])) ++col;
  return col;
}

std::size_t SkipWord(std::string_view line, std::size_t col) {
  while (col < line.size() && !IsWhite(line[col])) ++col;
  return col;
}

// The text behind an entry's flag word: from its first non-blank on.
std::string_view EntryText(std::string_view entry, std::size_t flagLength) {
  std::size_t p = entry.find_first_not_of(kBlank, flagLength);
  return p == std::string_view::npos ? std::string_view() : entry.substr(p);
}

// The areas of one piece of the list, in file order, with the texts that
// are not views into the list itself.
struct AreaListPiece {
  AreaBlocks blocks;
  TextStore texts;
  std::size_t count = 0;
};

AreaRecord& AppendPieceArea(AreaListPiece& piece) {
  ++piece.count;
  return AppendToAreaBlocks(piece.blocks);
}

// Scans one line (columns are 0-based here) and appends its area. The
// line's texts are kept as views into it.
void ReadAreaLine(const RunState& run, AreaListPiece& piece,
                  std::string_view line) {
  // The manager reads a line from its first word on: an indented area line
  // is one of its areas.
  line.remove_prefix(SkipWhites(line, 0));
  if (line.size() < 8 || !IsKeywordText(line.substr(0, 8), "ECHOAREA")) {
    return;
  }
  // The keyword is exactly eight characters: a ninth belongs to the tag.
  std::size_t tagStart = SkipWhites(line, 8);
  std::size_t tagEnd = SkipWord(line, tagStart);
  std::size_t groupStart = SkipWhites(line, tagEnd);
  std::size_t groupEnd = SkipWord(line, groupStart);
  if (tagStart == tagEnd || groupStart == groupEnd) return;

  std::size_t at = SkipWhites(line, groupEnd);
  std::string access;
  if (at < line.size() && line[at] == kAccessMark) {
    // The flag text runs to the first white, which it includes as a blank,
    // or to the last character before a double quote.
    std::size_t last = at;
    while (last + 1 < line.size()) {
      ++last;
      if (IsWhite(line[last])) break;
      if (last + 1 < line.size() && line[last + 1] == kQuote) break;
    }
    std::string flag(line.substr(at + 1, last - at));
    if (!flag.empty() && flag.back() == '\t') flag.back() = kBlank;
    access = LookUpAreaAccess(run, flag);
    at = SkipWhites(line, last + 1);
  }

  // The description is what stands between double quotes; anything else
  // there (the manager's flags and node lists follow the closing quote)
  // gives none.
  std::string_view description;
  if (at < line.size() && line[at] == kQuote) {
    std::size_t close = line.find(kQuote, at + 1);
    description = line.substr(at + 1, close == std::string_view::npos
                                          ? std::string_view::npos
                                          : close - at - 1);
  }
  if (description.empty() || description == " ") {
    description = run.settings.defaultDescription;
  }

  AreaRecord& area = AppendPieceArea(piece);
  area.tag =
      BoundedView(line.substr(tagStart, tagEnd - tagStart), kAreaTextMax);
  area.name =
      BoundedView(line.substr(groupStart, groupEnd - groupStart), kNameMax);
  StoreBounded(piece.texts, area.access, access, kAreaTextMax);
  area.description = BoundedView(description, kAreaTextMax);
}

}  // namespace

std::string LookUpAreaAccess(const RunState& run, std::string_view flag) {
  std::string access;
  // A "^" at the very end of a line leaves no flag text: every entry begins
  // with it, yet it names none of them.
  if (flag.empty()) return access;
  for (const std::string& entry : run.accessKeyTable) {
    if (std::string_view(entry).starts_with(flag)) {
      access.assign(1, '/');
      access += EntryText(entry, flag.size());
    }
  }
  // A level replaces a key, even when both tables know the flag.
  for (const std::string& entry : run.accessLevelTable) {
    if (std::string_view(entry).starts_with(flag)) {
      access = EntryText(entry, flag.size());
    }
  }
  return access;
}

void ReadAreaList(std::string_view text, RunState& run) {
  text = TextBeforeCtrlZ(text);
  std::vector<std::size_t> starts =
      LinePieces(text, PhaseThreads(text.size()) * 4);
  std::vector<AreaListPiece> pieces(starts.size() - 1);
  ForEachPiece(pieces.size(), PhaseThreads(text.size()), [&](std::size_t p) {
    std::size_t pos = starts[p];
    while (pos < starts[p + 1]) {
      ReadAreaLine(run, pieces[p], TakeInputLine(text, pos));
    }
  });

  // Handed back in file order. The counter limit is the one a one-by-one
  // reading would have met at its area.
  std::size_t total = run.areaTable.size();
  for (const AreaListPiece& piece : pieces) total += piece.count;
  run.areaTable.reserve(total);
  for (AreaListPiece& piece : pieces) {
    for (std::vector<AreaRecord>& block : piece.blocks) {
      for (AreaRecord& area : block) {
        RaiseCounter(run, run.areaCount);
        run.areaTable.push_back(&area);
      }
      run.areaBlocks.push_back(std::move(block));
    }
    KeepTextBlocks(run.areaTexts, piece.texts);
  }
}

void MarkAreasNotFound(RunState& run) {
  AreaRecord notFound;
  notFound.path = kAreaNotFound;
  NoteAreaPath(notFound);
  for (AreaRecord* area : run.areaTable) {
    area->path = notFound.path;
    area->pathFacts = notFound.pathFacts;
    area->pathPart = notFound.pathPart;
  }
}

}  // namespace tarvelo
