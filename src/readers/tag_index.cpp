#include "readers/tag_index.h"

#include <algorithm>
#include <cstring>

#include "platform/parallel.h"

namespace tarvelo {
namespace {

// A hash of a tag that takes its bytes eight at a time; tags often differ
// in their last characters only, so every bit is mixed into the low ones
// that pick the slot.
std::uint64_t HashTag(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  std::uint64_t hash = text.size() * kMultiplier;
  const char* at = text.data();
  std::size_t left = text.size();
  while (left >= 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
    at += 8;
    left -= 8;
  }
  if (left > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, left);
    hash = (hash ^ word) * kMultiplier;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ull;
  hash ^= hash >> 33;
  // 0 stands for a word that is not looked up.
  return hash == 0 ? 1 : hash;
}

std::uint32_t SlotHash(std::uint64_t slot) {
  return static_cast<std::uint32_t>(slot >> 32);
}

std::size_t SlotArea(std::uint64_t slot) {
  return static_cast<std::size_t>(slot & 0xffffffffu) - 1;
}

std::size_t FilterBit(const TagIndex& index, std::uint64_t hash) {
  return (hash >> 20) & index.filterMask;
}

// Whether some tag may have `hash`: the filter's bit for it is set.
bool PassesFilter(const TagIndex& index, std::uint64_t hash) {
  std::size_t bit = FilterBit(index, hash);
  return (index.filter[bit / 64].load(std::memory_order_relaxed) &
          (std::uint64_t{1} << (bit % 64))) != 0;
}

void InsertTag(TagIndex& index, std::size_t area, std::uint64_t hash) {
  std::size_t bit = FilterBit(index, hash);
  index.filter[bit / 64].fetch_or(std::uint64_t{1} << (bit % 64),
                                  std::memory_order_relaxed);
  const std::vector<AreaRecord*>& areas = *index.areas;
  auto hash32 = static_cast<std::uint32_t>(hash >> 32);
  std::uint64_t mine = (std::uint64_t{hash32} << 32) | (area + 1);
  for (std::size_t at = hash & index.mask;; at = (at + 1) & index.mask) {
    std::atomic<std::uint64_t>& slot = index.slots[at];
    std::uint64_t seen = slot.load(std::memory_order_relaxed);
    for (;;) {
      if (seen == 0) {
        if (slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
          return;
        }
        continue;  // `seen` now holds what another thread put there
      }
      if (SlotHash(seen) != hash32 ||
          areas[SlotArea(seen)]->tag != areas[area]->tag) {
        break;  // another tag: on to the next slot
      }
      // The same tag: the slot keeps the earlier area.
      if (SlotArea(seen) < area ||
          slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
        return;
      }
    }
  }
}

// Asks the memory for what FindFirstArea will read for `hash`, so that the
// words of a line are looked up side by side rather than one after another.
void PrefetchLookUp(const TagIndex& index, std::uint64_t hash) {
  __builtin_prefetch(&index.filter[FilterBit(index, hash) / 64]);
  __builtin_prefetch(&index.slots[hash & index.mask]);
}

}  // namespace

TagIndex IndexTags(const std::vector<AreaRecord*>& areas, std::size_t threads) {
  TagIndex index;
  index.areas = &areas;
  std::size_t capacity = 16;
  while (capacity < areas.size() * 2) capacity <<= 1;
  index.slots = std::vector<std::atomic<std::uint64_t>>(capacity);
  index.mask = capacity - 1;
  std::size_t filterBits = capacity * 8;
  index.filter = std::vector<std::atomic<std::uint64_t>>(filterBits / 64);
  index.filterMask = filterBits - 1;
  for (const AreaRecord* area : areas) {
    index.tagLengths.set(std::min(area->tag.size(), kAreaTextMax));
  }
  ForEachRange(areas.size(), threads, [&](std::size_t first, std::size_t end) {
    // Slots are reached in no order: ask for them a few areas ahead.
    constexpr std::size_t kAhead = 8;
    std::uint64_t hashes[kAhead];
    for (std::size_t area = first; area < std::min(end, first + kAhead);
         ++area) {
      hashes[area % kAhead] = HashTag(areas[area]->tag);
      __builtin_prefetch(&index.slots[hashes[area % kAhead] & index.mask], 1);
    }
    for (std::size_t area = first; area < end; ++area) {
      std::uint64_t hash = hashes[area % kAhead];
      if (area + kAhead < end) {
        std::uint64_t ahead = HashTag(areas[area + kAhead]->tag);
        hashes[area % kAhead] = ahead;
        __builtin_prefetch(&index.slots[ahead & index.mask], 1);
      }
      InsertTag(index, area, hash);
    }
  });
  return index;
}

std::uint64_t HashForLookUp(const TagIndex& index, std::string_view word) {
  if (!index.tagLengths[std::min(word.size(), kAreaTextMax)]) return 0;
  std::uint64_t hash = HashTag(word);
  PrefetchLookUp(index, hash);
  return hash;
}

// The area whose tag the index holds in the slot that the hash reaches
// first, when the filter lets it through: what FindFirstArea will compare.
void PrefetchCandidate(const TagIndex& index, std::uint64_t hash, int stage) {
  if (hash == 0 || !PassesFilter(index, hash)) return;
  std::uint64_t slot =
      index.slots[hash & index.mask].load(std::memory_order_relaxed);
  if (slot == 0) return;
  const AreaRecord* const* entry = &(*index.areas)[SlotArea(slot)];
  if (stage == 0) {
    __builtin_prefetch(entry);
  } else if (stage == 1) {
    __builtin_prefetch(*entry);
  } else {
    __builtin_prefetch((*entry)->tag.data());
  }
}

std::size_t FindFirstArea(const TagIndex& index, std::uint64_t hash,
                          std::string_view word, std::size_t none) {
  // 0: a length no tag has.
  if (hash == 0 || !PassesFilter(index, hash)) return none;
  auto hash32 = static_cast<std::uint32_t>(hash >> 32);
  for (std::size_t at = hash & index.mask;; at = (at + 1) & index.mask) {
    std::uint64_t slot = index.slots[at].load(std::memory_order_relaxed);
    if (slot == 0) return none;
    if (SlotHash(slot) == hash32 &&
        (*index.areas)[SlotArea(slot)]->tag == word) {
      return SlotArea(slot);
    }
  }
}

}  // namespace tarvelo
