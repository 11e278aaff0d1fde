#include "output/file_change.h"

#include <algorithm>
#include <unordered_set>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

struct FoldedHash {
  std::size_t operator()(std::string_view text) const {
    std::size_t hash = 14695981039346656037ull;
    for (char c : text) {
      hash = (hash ^ static_cast<unsigned char>(UpperCaseChar(c))) *
             1099511628211ull;
    }
    return hash;
  }
};

struct FoldedEqual {
  bool operator()(std::string_view a, std::string_view b) const {
    return EqualIgnoringCase(a, b);
  }
};

using FoldedTagSet =
    std::unordered_set<std::string_view, FoldedHash, FoldedEqual>;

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
};

}  // namespace

FileChange CompareWithReplaced(const WrittenFile& file, const KeptTables& kept,
                               const ReplacedAreaTable& replaced) {
  const NewFileAreas fresh{file, kept};
  FileChange change;
  change.areaCount = fresh.Count();
  change.replacedAreaCount = replaced.areaCount;
  if (!replaced.listed) return change;
  const std::vector<ReplacedAreaRecord>& old = replaced.areas;

  // A night seldom changes more than a few areas: what stands alike at the
  // start and the end of both files needs no looking up.
  const std::size_t newCount = fresh.Count();
  std::size_t shorter = std::min(newCount, old.size());
  std::size_t same = 0;
  while (same < shorter && EqualIgnoringCase(fresh.Tag(same), old[same].tag))
    ++same;
  std::size_t sameAtEnd = 0;
  while (sameAtEnd < shorter - same &&
         EqualIgnoringCase(fresh.Tag(newCount - 1 - sameAtEnd),
                           old[old.size() - 1 - sameAtEnd].tag)) {
    ++sameAtEnd;
  }
  const std::size_t newEnd = newCount - sameAtEnd;
  const std::size_t oldEnd = old.size() - sameAtEnd;

  // Between them, each area is looked up among all of the other file's: a
  // tag may stand twice in a file.
  if (same < newEnd) {
    FoldedTagSet oldTags;
    oldTags.reserve(old.size());
    for (const ReplacedAreaRecord& area : old) oldTags.insert(area.tag);
    for (std::size_t i = same; i < newEnd; ++i) {
      // Kept areas come from the replaced file: every new one is written.
      if (i < kept.areas.size() || oldTags.contains(fresh.Tag(i))) continue;
      const AreaRecord& area = *file.areas[i - kept.areas.size()];
      change.newAreas.push_back(
          {area.tag, WrittenAreaName(area, file.groupLetterMode)});
    }
  }
  if (same < oldEnd) {
    FoldedTagSet newTags;
    newTags.reserve(newCount);
    for (std::size_t i = 0; i < newCount; ++i) newTags.insert(fresh.Tag(i));
    for (std::size_t i = same; i < oldEnd; ++i) {
      if (!newTags.contains(old[i].tag)) {
        change.goneAreas.push_back({old[i].tag, old[i].name});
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
