/*
 * Builds the hash table and bit filter that lead from a tag to its first area in table order.
 * IndexTags sizes both and notes the tag lengths, then threads insert ranges of areas through
 * InsertTag without locks. Slots change only by compare-and-exchange, so which thread comes first
 * does not matter to a look-up.
 */
#include "readers/tosser/tag_index.h"

#include <algorithm>

#include "platform/parallel.h"

namespace tarvelo {
namespace {

void InsertTag(TagIndex& index, std::size_t area, std::uint64_t hash) {
  std::size_t bit = FilterBit(index, hash);
  index.filter[bit / 64].fetch_or(std::uint64_t{1} << (bit % 64),
                                  std::memory_order_relaxed);
  const std::vector<AreaRecord*>& areas = *index.areas;
  auto hash32 = static_cast<std::uint32_t>(hash >> 32);
  // Area + 1 keeps area 0 apart from an empty slot: area 4 is stored as 5 in the low half.
  std::uint64_t mine = (std::uint64_t{hash32} << 32) | (area + 1);
  for (std::size_t at = hash & index.mask;; at = (at + 1) & index.mask) {
    std::atomic<std::uint64_t>& slot = index.slots[at];
    std::uint64_t seen = slot.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, and the slot is judged afresh. Of areas 3 and 7 with one
    // tag, 3 stays, whichever comes first.
    for (;;) {
      if (seen == 0) {
        if (slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
          return;
        }
        continue;  // `seen` now holds what another thread put there
      }
      if (SlotHash(seen) != hash32 ||
          !IsSameTag(areas[SlotArea(seen)]->tag, areas[area]->tag)) {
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

}  // namespace

TagIndex IndexTags(const std::vector<AreaRecord*>& areas, std::size_t threads) {
  TagIndex index;
  index.areas = &areas;
  // A power of two lets a mask wrap the probe; at most half the slots fill, so probing ends at an
  // empty one. 100 areas get 256 slots and 2048 filter bits.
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
      // Taken out before the hash of area + 8, which shares this entry, overwrites it.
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

}  // namespace tarvelo
