#include "output/file_change.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// The areas of the new file in its order: the kept ones of an areas.toml
// stand ahead of those the run writes.
struct NewFileAreas {
  const WrittenFile& file;
  const KeptTables& kept;

  std::size_t Count() const { return kept.areas.size() + file.areas.size(); }
  std::string_view Tag(std::size_t i) const {
    return i < kept.areas.size() ? std::string_view(kept.areas[i].tag)
                                 : file.areas[i - kept.areas.size()]->tag;
  }
  std::uint64_t TagHashAt(std::size_t i) const { return TagHash(Tag(i)); }
  // Asks the memory ahead for the record and the tag of area `i`: the areas
  // stand in the new file's order, far from where they were read.
  void Prefetch(std::size_t i, int stage) const {
    if (i < kept.areas.size() || i >= Count()) return;
    const AreaRecord* const* entry = &file.areas[i - kept.areas.size()];
    if (stage == 0) {
      __builtin_prefetch(*entry);
    } else {
      __builtin_prefetch((*entry)->tag.data());
    }
  }
};

// How far ahead of its look-up an area's record, and then its tag, is asked
// for.
constexpr std::size_t kRecordAhead = 16;
constexpr std::size_t kTagAhead = 8;

// The first place below `count` where the tags of the two files differ, or
// count: on worker threads for a large board, where it is most of the work.
// Behind an area gone or new every place may differ, so that several
// threads each find one: the lowest must win. Which of them finds its own
// first is the scheduler's choice, so no test can tell a lowest that wins
// from a last that wins; the compare-exchange below is what keeps it so.
std::size_t FirstDifference(const NewFileAreas& fresh,
                            const std::vector<ReplacedAreaRecord>& old,
                            std::size_t count) {
  std::atomic<std::size_t> first{count};
  ForEachRange(count, PhaseThreads(count * 100),
               [&](std::size_t from, std::size_t end) {
                 for (std::size_t i = from; i < end && i < first.load(); ++i) {
                   fresh.Prefetch(i + kRecordAhead, 0);
                   fresh.Prefetch(i + kTagAhead, 1);
                   if (fresh.TagHashAt(i) != old[i].tagHash) {
                     std::size_t seen = first.load();
                     while (i < seen && !first.compare_exchange_weak(seen, i)) {
                     }
                     return;
                   }
                 }
               });
  return first.load();
}

// The middle of both files, where they differ: [from, newEnd) of the new
// file's areas and [from, oldEnd) of the replaced file's.
struct Middle {
  std::size_t from, newEnd, oldEnd;
};

// Pairs the areas of the middle that keep their tags, by `pair(area,
// oldArea, 1)` in the new file's order. The two files are walked side by
// side: an area new or gone is passed over on its side, so that a few of
// them cost no look-up of the others; areas that moved are paired by their
// tags, the first of a tag with the first.
template <typename Pair>
void PairMiddle(const NewFileAreas& fresh,
                const std::vector<ReplacedAreaRecord>& old,
                const Middle& middle,
                const std::unordered_set<std::uint64_t>& oldTags,
                const std::unordered_set<std::uint64_t>& newTags, Pair& pair) {
  using Place = std::pair<std::uint64_t, std::size_t>;  // tag hash, index
  std::vector<Place> movedNew;
  std::vector<Place> movedOld;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  // i walks the new file's middle, k the replaced file's.
  std::size_t i = middle.from;
  std::size_t k = i;
  while (i < middle.newEnd && k < middle.oldEnd) {
    const std::uint64_t tag = fresh.TagHashAt(i);
    const std::uint64_t oldTag = old[k].tagHash;
    if (tag == oldTag) {
      pairs.emplace_back(i, k);
      ++i;
      ++k;
    } else if (!oldTags.contains(tag)) {
      ++i;
    } else if (!newTags.contains(oldTag)) {
      ++k;
    } else {
      movedNew.emplace_back(tag, i);
      movedOld.emplace_back(oldTag, k);
      ++i;
      ++k;
    }
  }
  for (; i < middle.newEnd; ++i) {
    if (oldTags.contains(fresh.TagHashAt(i))) {
      movedNew.emplace_back(fresh.TagHashAt(i), i);
    }
  }
  for (; k < middle.oldEnd; ++k) {
    if (newTags.contains(old[k].tagHash)) {
      movedOld.emplace_back(old[k].tagHash, k);
    }
  }
  std::sort(movedNew.begin(), movedNew.end());
  std::sort(movedOld.begin(), movedOld.end());
  for (std::size_t n = 0, o = 0; n < movedNew.size() && o < movedOld.size();) {
    if (movedNew[n].first < movedOld[o].first) {
      ++n;
    } else if (movedOld[o].first < movedNew[n].first) {
      ++o;
    } else {
      pairs.emplace_back(movedNew[n++].second, movedOld[o++].second);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  for (const auto& [area, oldArea] : pairs) pair(area, oldArea, 1);
}

}  // namespace

void NewAreaTable::Add(std::string_view tag, std::string_view name) {
  for (std::string_view text : {tag, name}) {
    text = text.substr(0, 255);
    texts += static_cast<char>(text.size());
    texts += text;
  }
  ++count;
}

FileChange CompareWithReplaced(const WrittenFile& file, WrittenForm form,
                               const KeptTables& kept,
                               const ReplacedAreaTable& replaced,
                               const ReplacedTextsAt& textsAt) {
  const NewFileAreas fresh{file, kept};
  FileChange change;
  change.areaCount = fresh.Count();
  change.replacedAreaCount = replaced.areaCount;
  if (!replaced.listed) return change;
  change.goneDivisions = kept.goneDivisionKeys;
  const std::vector<ReplacedAreaRecord>& old = replaced.areas;

  // A night seldom changes more than a few areas: what stands alike at the
  // start and the end of both files needs no looking up.
  const std::size_t newCount = fresh.Count();
  const std::size_t shorter = std::min(newCount, old.size());
  const std::size_t same = FirstDifference(fresh, old, shorter);
  std::size_t sameAtEnd = 0;
  while (sameAtEnd < shorter - same &&
         fresh.TagHashAt(newCount - 1 - sameAtEnd) ==
             old[old.size() - 1 - sameAtEnd].tagHash) {
    ++sameAtEnd;
  }
  const std::size_t newEnd = newCount - sameAtEnd;
  const std::size_t oldEnd = old.size() - sameAtEnd;
  const std::size_t keptCount = kept.areas.size();
  // The areas that keep their tags, in the new file's order: those alike
  // at the start and at the end, and between them by their tags.
  std::vector<AreaPairRun> pairs;
  auto pair = [&](std::size_t i, std::size_t oldArea, std::size_t count) {
    if (i + count <= keptCount) return;
    if (i < keptCount) {
      oldArea += keptCount - i;
      count -= keptCount - i;
      i = keptCount;
    }
    AreaPairRun run{i - keptCount, oldArea, count};
    if (!pairs.empty() && pairs.back().area + pairs.back().count == run.area &&
        pairs.back().oldArea + pairs.back().count == run.oldArea) {
      pairs.back().count += count;
    } else {
      pairs.push_back(run);
    }
  };
  pair(0, 0, same);

  // Between them, each area is looked up among all of the other file's: a
  // tag may stand twice in a file.
  std::unordered_set<std::uint64_t> oldTags;
  std::unordered_set<std::uint64_t> newTags;
  if (same < newEnd) {
    oldTags.reserve(old.size());
    for (const ReplacedAreaRecord& area : old) oldTags.insert(area.tagHash);
    // Kept areas come from the replaced file: every new one is written.
    for (std::size_t i = std::max(same, keptCount); i < newEnd; ++i) {
      if (oldTags.contains(fresh.TagHashAt(i))) continue;
      const AreaRecord& area = *file.areas[i - keptCount];
      change.newAreas.Add(area.tag,
                          WrittenAreaName(area, file.groupLetterMode));
    }
  }
  if (same < oldEnd) {
    newTags.reserve(newCount);
    for (std::size_t i = 0; i < newCount; ++i)
      newTags.insert(fresh.TagHashAt(i));
    for (std::size_t i = same; i < oldEnd; ++i) {
      if (!newTags.contains(old[i].tagHash)) {
        change.goneAreas.push_back(textsAt(PlaceOf(replaced, i)));
      }
    }
  }
  if (same < newEnd && same < oldEnd) {
    PairMiddle(fresh, old, {same, newEnd, oldEnd}, oldTags, newTags, pair);
  }
  pair(newEnd, oldEnd, sameAtEnd);
  change.changedTexts = FindChangedTexts(file, form, replaced, pairs, textsAt,
                                         change.changedAreaCount);
  return change;
}

bool EmptiesReplacedFile(const FileChange& change) {
  return change.replacedAreaCount != 0 &&
         change.areaCount * 2 < change.replacedAreaCount;
}

}  // namespace tarvelo
