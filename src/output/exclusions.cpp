#include "output/exclusions.h"

#include <algorithm>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {

namespace {

// Whether `piece` (capitals, "?" for any character) stands in `tag` at
// `at`, compared from its end: tags of one network share their beginnings.
bool PieceStandsAt(std::string_view tag, std::size_t at,
                   std::string_view piece) {
  for (std::size_t i = piece.size(); i-- > 0;) {
    if (piece[i] != '?' && piece[i] != UpperCaseChar(tag[at + i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

TagPattern ReadTagPattern(std::string_view pattern) {
  TagPattern read;
  const std::string upper = UpperCaseText(pattern);
  const std::size_t first = upper.find('*');
  if (first == std::string::npos) {
    read.head = upper;
    read.leastLength = upper.size();
    return read;
  }
  read.hasStar = true;
  const std::size_t last = upper.rfind('*');
  read.head = upper.substr(0, first);
  read.tail = upper.substr(last + 1);
  for (std::size_t at = first + 1; at < last;) {
    const std::size_t star = upper.find('*', at);
    if (star > at) read.middle.push_back(upper.substr(at, star - at));
    at = star + 1;
  }
  read.leastLength = read.head.size() + read.tail.size();
  for (const std::string& piece : read.middle) read.leastLength += piece.size();
  return read;
}

std::vector<TagPattern> ReadTagPatterns(
    const std::vector<SkipTagRecord>& skipTagTable) {
  std::vector<TagPattern> patterns;
  patterns.reserve(skipTagTable.size());
  for (const SkipTagRecord& entry : skipTagTable) {
    patterns.push_back(ReadTagPattern(entry.pattern));
  }
  return patterns;
}

bool MatchesTagPattern(std::string_view tag, const TagPattern& pattern) {
  if (!pattern.hasStar) {
    return tag.size() == pattern.head.size() &&
           PieceStandsAt(tag, 0, pattern.head);
  }
  if (tag.size() < pattern.leastLength) return false;
  const std::size_t tailAt = tag.size() - pattern.tail.size();
  if (!PieceStandsAt(tag, tailAt, pattern.tail) ||
      !PieceStandsAt(tag, 0, pattern.head)) {
    return false;
  }
  // Between head and tail each middle piece is taken where it first
  // stands: any later place leaves the pieces behind it less room.
  std::size_t at = pattern.head.size();
  for (const std::string& piece : pattern.middle) {
    while (at + piece.size() <= tailAt && !PieceStandsAt(tag, at, piece)) ++at;
    if (at + piece.size() > tailAt) return false;
    at += piece.size();
  }
  return true;
}

TagSkips FindTagSkips(const std::vector<AreaRecord*>& areaTable,
                      const std::vector<TagPattern>& patterns) {
  TagSkips skips;
  skips.matched.assign(patterns.size(), false);
  if (patterns.empty()) return skips;
  const std::size_t threads = PhaseThreads(areaTable.size() * 64);
  const std::size_t pieces = threads == 1 ? 1 : threads * 4;
  struct Piece {
    std::vector<TagSkip> areas;
    std::vector<char> matched;
  };
  std::vector<Piece> found(pieces);
  ForEachPiece(pieces, threads, [&](std::size_t p) {
    Piece& piece = found[p];
    piece.matched.assign(patterns.size(), 0);
    const std::size_t end = areaTable.size() * (p + 1) / pieces;
    for (std::size_t at = areaTable.size() * p / pieces; at < end; ++at) {
      const std::string_view tag = areaTable[at]->tag;
      std::size_t first = patterns.size();
      // Every pattern, not only up to the first that matches: one that only
      // the areas of an earlier one match does match.
      for (std::size_t k = 0; k < patterns.size(); ++k) {
        if (!MatchesTagPattern(tag, patterns[k])) continue;
        piece.matched[k] = 1;
        if (first == patterns.size()) first = k;
      }
      if (first < patterns.size()) piece.areas.push_back({at, first});
    }
  });
  for (const Piece& piece : found) {
    skips.areas.insert(skips.areas.end(), piece.areas.begin(),
                       piece.areas.end());
    for (std::size_t k = 0; k < patterns.size(); ++k) {
      if (piece.matched[k]) skips.matched[k] = true;
    }
  }
  return skips;
}

std::vector<UnmatchedExclusion> FindUnmatchedExclusions(
    const RunState& run, const std::vector<bool>& excludeMatched,
    const std::vector<bool>& tagMatched) {
  std::vector<UnmatchedExclusion> unmatched;
  for (std::size_t i = 0; i < run.excludeTable.size(); ++i) {
    if (i < excludeMatched.size() && excludeMatched[i]) continue;
    // The records in the order they were made, one block after another:
    // read so, a million of them take a few milliseconds.
    const std::string_view entry = run.excludeTable[i];
    const bool matches = std::any_of(
        run.areaBlocks.begin(), run.areaBlocks.end(),
        [&](const std::vector<AreaRecord>& block) {
          return std::any_of(block.begin(), block.end(),
                             [&](const AreaRecord& area) {
                               return ExcludeEntryMatches(area, entry);
                             });
        });
    if (!matches) {
      unmatched.push_back({"EXCLUDE", entry, run.excludeLines[i]});
    }
  }
  for (std::size_t k = 0; k < run.skipTagTable.size(); ++k) {
    if (k < tagMatched.size() && tagMatched[k]) continue;
    const SkipTagRecord& entry = run.skipTagTable[k];
    unmatched.push_back({"SKIPTAG", entry.pattern, entry.line});
  }
  // Each table is in the order of its lines; the two are told as one.
  std::stable_sort(unmatched.begin(), unmatched.end(),
                   [](const UnmatchedExclusion& a,
                      const UnmatchedExclusion& b) { return a.line < b.line; });
  return unmatched;
}

}  // namespace tarvelo
