#include "output/shared_names.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// A full name in one word: the division's number among the distinct
// division names (256 at most, one per letter) in the top bits, then the
// upper-cased area name (at most kNameMax bytes) and its length, so that
// two areas have the same word exactly when the BBS finds them by the same
// name.
constexpr int kNameBits = 8 * kNameMax + 3;
static_assert(kNameBits + 9 <= 64, "a name and a division fit one word");

std::uint64_t NameKey(std::uint64_t division, std::string_view name) {
  std::uint64_t key = division;
  for (std::size_t i = 0; i < kNameMax; ++i) {
    unsigned char c = i < name.size() ? UpperCaseChar(name[i]) : 0;
    key = (key << 8) | c;
  }
  return (key << 3) | std::min(name.size(), kNameMax);
}

// Mixes all bits of a key into every bit of the result.
std::uint64_t Mixed(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdull;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ull;
  return key ^ (key >> 33);
}

// The names are counted in buckets of a few thousand areas, each in a
// table small enough to stay in the processor's cache.
constexpr std::size_t kBucketAreas = 4096;
constexpr std::size_t kMostBuckets = 256;  // a bucket's number fits a byte

// The keys of every area of `file`, its divisions known by `divisionNames`.
std::vector<std::uint64_t> NameKeys(
    const WrittenFile& file, const std::vector<std::string_view>& divisionNames,
    std::size_t threads) {
  // Divisions of one name, regardless of case, are one to the BBS.
  std::unordered_map<std::string, std::uint64_t> numbers;
  std::vector<std::uint64_t> divisionNumber(file.divisions.size());
  for (std::size_t d = 0; d < file.divisions.size(); ++d) {
    divisionNumber[d] =
        numbers.try_emplace(UpperCaseText(divisionNames[d]), numbers.size())
            .first->second;
  }
  std::vector<std::uint64_t> keys(file.areas.size());
  ForEachRange(
      file.areas.size(), threads, [&](std::size_t first, std::size_t end) {
        // The division of `first`: the last that begins at or before it.
        std::size_t d =
            std::upper_bound(
                file.divisions.begin(), file.divisions.end(), first,
                [](std::size_t area, const WrittenDivision& division) {
                  return area < division.firstArea;
                }) -
            file.divisions.begin() - 1;
        for (std::size_t i = first; i < end; ++i) {
          while (i >= file.divisions[d].endArea) ++d;
          keys[i] =
              NameKey(divisionNumber[d],
                      WrittenAreaName(*file.areas[i], file.groupLetterMode));
        }
      });
  return keys;
}

// The areas in order of their buckets, and in file order within each:
// bucket b holds areas[start[b], start[b + 1]). Counted and placed range
// by range on the threads.
struct Buckets {
  std::vector<std::uint32_t> areas;
  std::vector<std::size_t> start;
};

Buckets SortIntoBuckets(const std::vector<std::uint64_t>& keys,
                        std::size_t buckets, std::size_t threads) {
  const std::size_t ranges = threads;
  const std::size_t size = keys.size() / ranges + 1;
  std::vector<std::uint8_t> bucketOf(keys.size());
  std::vector<std::vector<std::size_t>> next(
      ranges, std::vector<std::size_t>(buckets, 0));
  ForEachPiece(ranges, threads, [&](std::size_t r) {
    for (std::size_t i = r * size; i < std::min(keys.size(), (r + 1) * size);
         ++i) {
      bucketOf[i] =
          static_cast<std::uint8_t>(((Mixed(keys[i]) >> 32) * buckets) >> 32);
      ++next[r][bucketOf[i]];
    }
  });
  Buckets sorted{std::vector<std::uint32_t>(keys.size()),
                 std::vector<std::size_t>(buckets + 1, 0)};
  std::size_t at = 0;
  for (std::size_t b = 0; b < buckets; ++b) {
    sorted.start[b] = at;
    for (std::size_t r = 0; r < ranges; ++r) {
      std::size_t count = next[r][b];
      next[r][b] = at;
      at += count;
    }
  }
  sorted.start[buckets] = at;
  ForEachPiece(ranges, threads, [&](std::size_t r) {
    for (std::size_t i = r * size; i < std::min(keys.size(), (r + 1) * size);
         ++i) {
      sorted.areas[next[r][bucketOf[i]]++] = static_cast<std::uint32_t>(i);
    }
  });
  return sorted;
}

struct NameSlot {
  std::uint64_t key;
  std::uint32_t firstArea;
  std::uint32_t areas;  // 0: a free slot
};

// The shared names among `areas`, given in file order.
std::vector<SharedName> SharedNamesAmong(
    const std::uint32_t* areas, std::size_t count,
    const std::vector<std::uint64_t>& keys) {
  std::size_t slots = 16;
  while (slots < 2 * count) slots <<= 1;
  std::vector<NameSlot> table(slots, NameSlot{0, 0, 0});
  std::vector<std::size_t> sharedSlots;
  for (const std::uint32_t* area = areas; area < areas + count; ++area) {
    const std::uint64_t key = keys[*area];
    std::size_t at = Mixed(key) & (slots - 1);
    while (table[at].areas != 0 && table[at].key != key) {
      at = (at + 1) & (slots - 1);
    }
    if (table[at].areas == 0) {
      table[at] = {key, *area, 1};
    } else if (++table[at].areas == 2) {
      sharedSlots.push_back(at);
    }
  }
  std::vector<SharedName> shared;
  shared.reserve(sharedSlots.size());
  for (std::size_t at : sharedSlots) {
    shared.push_back({table[at].firstArea, table[at].areas});
  }
  return shared;
}

}  // namespace

std::vector<SharedName> FindSharedNames(
    const WrittenFile& file,
    const std::vector<std::string_view>& divisionNames) {
  const std::size_t threads = PhaseThreads(file.areas.size() * 64);
  const std::vector<std::uint64_t> keys =
      NameKeys(file, divisionNames, threads);
  const std::size_t buckets =
      std::clamp<std::size_t>(keys.size() / kBucketAreas, 1, kMostBuckets);
  const Buckets sorted = SortIntoBuckets(keys, buckets, threads);

  std::vector<std::vector<SharedName>> found(buckets);
  ForEachPiece(buckets, threads, [&](std::size_t b) {
    found[b] = SharedNamesAmong(sorted.areas.data() + sorted.start[b],
                                sorted.start[b + 1] - sorted.start[b], keys);
  });
  std::vector<SharedName> shared;
  for (const std::vector<SharedName>& names : found) {
    shared.insert(shared.end(), names.begin(), names.end());
  }
  std::sort(shared.begin(), shared.end(),
            [](const SharedName& a, const SharedName& b) {
              return a.firstArea < b.firstArea;
            });
  return shared;
}

}  // namespace tarvelo
