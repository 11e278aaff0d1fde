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

}  // namespace

void NewAreaTable::Add(std::string_view tag, std::string_view name) {
  for (std::string_view text : {tag, name}) {
    text = text.substr(0, 255);
    texts += static_cast<char>(text.size());
    texts += text;
  }
  ++count;
}

FileChange CompareWithReplaced(const WrittenFile& file, const KeptTables& kept,
                               const ReplacedAreaTable& replaced,
                               const ReplacedTextsAt& textsAt) {
  const NewFileAreas fresh{file, kept};
  FileChange change;
  change.areaCount = fresh.Count();
  change.replacedAreaCount = replaced.areaCount;
  if (!replaced.listed) return change;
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

  // Between them, each area is looked up among all of the other file's: a
  // tag may stand twice in a file.
  if (same < newEnd) {
    std::unordered_set<std::uint64_t> oldTags;
    oldTags.reserve(old.size());
    for (const ReplacedAreaRecord& area : old) oldTags.insert(area.tagHash);
    // Kept areas come from the replaced file: every new one is written.
    for (std::size_t i = std::max(same, kept.areas.size()); i < newEnd; ++i) {
      if (oldTags.contains(fresh.TagHashAt(i))) continue;
      const AreaRecord& area = *file.areas[i - kept.areas.size()];
      change.newAreas.Add(area.tag,
                          WrittenAreaName(area, file.groupLetterMode));
    }
  }
  if (same < oldEnd) {
    std::unordered_set<std::uint64_t> newTags;
    newTags.reserve(newCount);
    for (std::size_t i = 0; i < newCount; ++i)
      newTags.insert(fresh.TagHashAt(i));
    for (std::size_t i = same; i < oldEnd; ++i) {
      if (!newTags.contains(old[i].tagHash)) {
        change.goneAreas.push_back(textsAt(old[i].at));
      }
    }
  }
  return change;
}

bool EmptiesReplacedFile(const FileChange& change) {
  return change.replacedAreaCount != 0 &&
         change.areaCount * 2 < change.replacedAreaCount;
}

}  // namespace tarvelo
