#include "readers/control_file_areas.h"

#include <cstring>
#include <optional>
#include <vector>

#include "model/ascii_case.h"
#include "platform/parallel.h"
#include "readers/input_lines.h"

namespace tarvelo {
namespace {

enum class ControlKeyword { kOther, kMsgarea, kTag, kEnd };

bool IsWordBlank(char c) { return c == ' ' || c == '\t'; }

// The word of `line` that starts at or after `at`; `at` moves behind it.
std::string_view NextWord(std::string_view line, std::size_t& at) {
  while (at < line.size() && IsWordBlank(line[at])) ++at;
  std::size_t start = at;
  while (at < line.size() && !IsWordBlank(line[at])) ++at;
  return line.substr(start, at - start);
}

ControlKeyword KeywordOf(std::string_view word) {
  if (word.empty()) return ControlKeyword::kOther;
  switch (UpperCaseChar(word[0])) {
    case 'M':
      if (EqualIgnoringCase(word, "Msgarea")) return ControlKeyword::kMsgarea;
      break;
    case 'T':
      if (EqualIgnoringCase(word, "Tag")) return ControlKeyword::kTag;
      break;
    case 'E':
      if (EqualIgnoringCase(word, "End")) return ControlKeyword::kEnd;
      break;
    default:
      break;
  }
  return ControlKeyword::kOther;
}

// What one piece of the text finds; the pieces are put together in order.
struct ControlFilePiece {
  std::size_t areaCount = 0;
  std::vector<ReplacedAreaRecord> areas;
  TextStore texts;
  // The last Tag line before the piece's first Msgarea or End line: it
  // belongs to an area that an earlier piece left open.
  std::optional<std::string_view> leadingTag;
  bool hasBoundary = false;  // a Msgarea or End line
  bool endsOpen = false;     // its last area has no End line yet
  bool endsText = false;     // it holds the Ctrl-Z that ends the text
};

void ReadPiece(std::string_view text, std::size_t from, std::size_t to,
               bool listAreas, const ForgetReadText& forget,
               ControlFilePiece& piece) {
  constexpr std::size_t kForgetEvery = 1 << 18;
  if (const void* ctrlZ = std::memchr(text.data() + from, '\x1a', to - from)) {
    to =
        static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - text.data());
    piece.endsText = true;
  }
  std::string_view within = text.substr(0, to);
  std::size_t forgotten = from;
  for (std::size_t pos = from; pos < to;) {
    if (forget && pos - forgotten >= kForgetEvery) {
      forget(forgotten, pos);
      forgotten = pos;
    }
    std::string_view line = TakeInputLine(within, pos);
    std::size_t at = 0;
    ControlKeyword keyword = KeywordOf(NextWord(line, at));
    if (keyword == ControlKeyword::kOther) continue;
    if (keyword == ControlKeyword::kEnd) {
      piece.hasBoundary = true;
      piece.endsOpen = false;
      continue;
    }
    std::string_view word = NextWord(line, at);
    if (keyword == ControlKeyword::kMsgarea) {
      ++piece.areaCount;
      if (listAreas) piece.areas.push_back({{}, KeepText(piece.texts, word)});
      piece.hasBoundary = true;
      piece.endsOpen = true;
    } else if (!piece.hasBoundary) {
      piece.leadingTag = word;
    } else if (piece.endsOpen && listAreas) {
      piece.areas.back().tag = KeepText(piece.texts, word);
    }
  }
  if (forget) forget(forgotten, to);
}

}  // namespace

ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas,
                                       const ForgetReadText& forget) {
  std::size_t threads = PhaseThreads(text.size());
  std::vector<std::size_t> starts = LinePieces(text, threads * 4);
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
  table.areas.reserve(total);
  bool open = false;  // the last area listed so far has no End line yet
  for (ControlFilePiece& piece : pieces) {
    if (open && piece.leadingTag) {
      table.areas.back().tag = KeepText(table.texts, *piece.leadingTag);
    }
    table.areas.insert(table.areas.end(), piece.areas.begin(),
                       piece.areas.end());
    KeepTextBlocks(table.texts, piece.texts);
    if (piece.hasBoundary) open = piece.endsOpen;
    if (piece.endsText) break;
  }
  return table;
}

}  // namespace tarvelo
