#include "output/ordering.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "model/bounded_text.h"
#include "output/name_keeping.h"
#include "platform/build_profile.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// More distinct keys than this are sorted rather than counted.
constexpr std::size_t kMostBuckets = 1 << 12;

// A name or flag (at most 5 bytes) packed so that comparing two keys is
// comparing the texts: the bytes big-endian, zero-padded, then the length,
// which puts a text before every longer text that it begins.
std::uint64_t SortKey(std::string_view text) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < kNameMax; ++i) {
    key = (key << 8) |
          (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  }
  return (key << 8) | std::min(text.size(), kNameMax);
}

// Sorts the references of `table` by the key that `keyOf` gives a record,
// stably: ties keep their table order. The keys are few in a real set-up
// (one per group), so the references are counted into one bucket per key;
// many distinct keys are sorted as (key, position) pairs.
template <typename Table, typename KeyOf>
void SortReferences(Table& table, KeyOf keyOf) {
  if (table.size() < 2) return;
  std::vector<std::uint64_t> keys(table.size());
  ForEachRange(table.size(), PhaseThreads(table.size() * 64),
               [&](std::size_t first, std::size_t end) {
                 for (std::size_t i = first; i < end; ++i) {
                   keys[i] = SortKey(keyOf(*table[i]));
                 }
               });

  // The distinct keys, each with its bucket, in a small open-addressing
  // table: most set-ups have a few dozen.
  std::size_t slots = 16;
  while (slots < std::min(table.size(), kMostBuckets) * 2) slots <<= 1;
  constexpr std::uint64_t kFree = ~std::uint64_t{0};  // no name packs to it
  std::vector<std::uint64_t> slotKey(slots, kFree);
  std::vector<std::uint32_t> slotBucket(slots);
  std::vector<std::uint64_t> distinct;
  std::vector<std::uint32_t> bucket(keys.size());
  for (std::size_t i = 0; i < keys.size() && distinct.size() <= kMostBuckets;
       ++i) {
    std::size_t at = (keys[i] * 0x9e3779b97f4a7c15ull >> 40) & (slots - 1);
    while (slotKey[at] != keys[i] && slotKey[at] != kFree) {
      at = (at + 1) & (slots - 1);
    }
    if (slotKey[at] == kFree) {
      slotKey[at] = keys[i];
      slotBucket[at] = static_cast<std::uint32_t>(distinct.size());
      distinct.push_back(keys[i]);
    }
    bucket[i] = slotBucket[at];
  }
  Table sorted;
  sorted.reserve(table.size());
  if (distinct.size() > kMostBuckets) {
    std::vector<std::pair<std::uint64_t, std::size_t>> order;
    order.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
      order.emplace_back(keys[i], i);
    // The position breaks ties, so an unstable sort gives the stable order.
    std::sort(order.begin(), order.end());
    for (const auto& entry : order) {
      sorted.push_back(std::move(table[entry.second]));
    }
  } else {
    // Buckets in key order: rank[b] is where bucket b goes.
    std::vector<std::uint32_t> byKey(distinct.size());
    for (std::uint32_t b = 0; b < byKey.size(); ++b) byKey[b] = b;
    std::sort(byKey.begin(), byKey.end(),
              [&](std::uint32_t x, std::uint32_t y) {
                return distinct[x] < distinct[y];
              });
    std::vector<std::uint32_t> rank(distinct.size());
    for (std::uint32_t r = 0; r < byKey.size(); ++r) rank[byKey[r]] = r;
    std::vector<std::size_t> next(distinct.size() + 1, 0);
    for (std::size_t i = 0; i < table.size(); ++i) {
      bucket[i] = rank[bucket[i]];
      ++next[bucket[i] + 1];
    }
    for (std::size_t b = 1; b < next.size(); ++b) next[b] += next[b - 1];
    sorted.resize(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      sorted[next[bucket[i]]++] = std::move(table[i]);
    }
  }
  table = std::move(sorted);
}

}  // namespace

void SortGroups(RunState& run) {
  SortReferences(
      run.groupTable,
      [](const GroupRecord& group) -> std::string_view { return group.flag; });
}

void SortAreas(RunState& run) {
  SortReferences(run.areaTable,
                 [](const AreaRecord& area) { return area.name; });
}

std::optional<GroupCountMismatch> NumberAreas(RunState& run,
                                              KeptNameTable* names) {
  const std::vector<AreaRecord*>& areas = run.areaTable;
  const std::size_t threads = PhaseThreads(areas.size() * 64);

  // The names compared as keys: equal keys, equal names.
  std::vector<std::uint64_t> keys(areas.size());
  ForEachRange(areas.size(), threads, [&](std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) keys[i] = SortKey(areas[i]->name);
  });

  // An area without a group (a fidoconfig area without -g) has an empty
  // name, which sorts first: it belongs to no group, and keeps its name.
  const std::uint64_t noGroup = SortKey({});
  // The first area of each group name: few, however many areas there are.
  std::vector<std::size_t> groupStarts;
  std::vector<std::uint32_t> numbers(areas.size());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (keys[i] == noGroup) continue;
    bool starts = i == 0 || keys[i] != keys[i - 1];
    if (starts) groupStarts.push_back(i);
    numbers[i] = starts ? 1 : numbers[i - 1] + 1;
  }

  std::optional<GroupCountMismatch> mismatch;
  if (static_cast<std::size_t>(run.groupCount) != groupStarts.size()) {
    mismatch.emplace();
    for (std::size_t i : groupStarts) {
      mismatch->areaGroupNames.emplace_back(areas[i]->name);
    }
    for (const auto& group : run.groupTable) {
      mismatch->groupFlags.push_back(group->flag);
    }
  }

  // Group name + number, with a leading zero below 10 while group letters
  // are on, cut to 5 characters.
  // Every numbered name has its own place of kNameMax bytes in one block.
  run.areaTexts.blocks.push_back(
      std::make_unique_for_overwrite<char[]>(areas.size() * kNameMax + 1));
  char* const places = run.areaTexts.blocks.back().get();
  const bool leadingZero = run.settings.groupLetterMode;
  if (names) {
    NameAreasKeeping(areas, leadingZero, ThisBuild().lineEnd, *names, places);
    return mismatch;
  }
  ForEachRange(areas.size(), threads, [&](std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
      if (keys[i] == noGroup) continue;
      char numbered[kNameMax + 16];
      std::string_view group = areas[i]->name;
      std::size_t length = group.copy(numbered, kNameMax);
      if (numbers[i] < 10 && leadingZero) numbered[length++] = '0';
      char* digitsEnd = std::to_chars(numbered + length,
                                      numbered + sizeof numbered, numbers[i])
                            .ptr;
      std::string_view name = BoundedView(
          std::string_view(numbered,
                           static_cast<std::size_t>(digitsEnd - numbered)),
          kNameMax);
      char* place = places + i * kNameMax;
      name.copy(place, name.size());
      areas[i]->name = std::string_view(place, name.size());
    }
  });
  return mismatch;
}

}  // namespace tarvelo
