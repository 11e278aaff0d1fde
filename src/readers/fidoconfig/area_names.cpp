/*
 * Finds repeated tags with a hash table that several threads fill at once without locks.
 * AddAreaNames first puts the whole batch into the table, where the slot of a tag ends up with its
 * earliest place, and only then asks whether the new tags find their own place there. The two
 * passes must not overlap: while inserts run, a slot may still hold a later place.
 */
#include "readers/fidoconfig/area_names.h"

#include <algorithm>
#include <mutex>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// The upper half of the hash tells other tags apart without comparing text; the place is stored
// plus one, so that 0 can mean an empty slot. Hash 0xAABBCCDD00000007 at place 4 gives
// 0xAABBCCDD00000005. A place must be below 2^32 - 1 to fit.
std::uint64_t SlotOf(std::uint64_t hash, std::size_t place) {
  return (hash >> 32 << 32) | (place + 1);
}

std::size_t PlaceOf(std::uint64_t slot) {
  return static_cast<std::size_t>(slot & 0xffffffffu) - 1;
}

// Puts `place` into the table; of two places with one tag the slot keeps
// the earlier.
void Insert(AreaNames& names, std::size_t place, std::uint64_t hash) {
  const std::uint64_t mine = SlotOf(hash, place);
  // The walk ends only at an equal tag or an empty slot, so the table must never be full;
  // AddAreaNames keeps it at most half full.
  for (std::size_t at = hash & names.mask;; at = (at + 1) & names.mask) {
    std::atomic<std::uint64_t>& slot = names.slots[at];
    std::uint64_t seen = slot.load(std::memory_order_relaxed);
    for (;;) {
      if (seen == 0) {
        // A failed exchange loads the slot's present value into `seen`, and the slot is judged
        // anew, as another thread may just have put the same tag there.
        if (slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
          return;
        }
        continue;
      }
      if ((seen >> 32) != (hash >> 32) ||
          !EqualIgnoringCase(names.tags[PlaceOf(seen)], names.tags[place])) {
        break;
      }
      if (PlaceOf(seen) < place ||
          slot.compare_exchange_weak(seen, mine, std::memory_order_relaxed)) {
        return;
      }
    }
  }
}

// The earliest place with the tag of `place`, whose hash is `hash`.
std::size_t FirstPlace(const AreaNames& names, std::size_t place,
                       std::uint64_t hash) {
  for (std::size_t at = hash & names.mask;; at = (at + 1) & names.mask) {
    std::uint64_t slot = names.slots[at].load(std::memory_order_relaxed);
    if (slot == 0) return place;
    if ((slot >> 32) == (hash >> 32) &&
        (PlaceOf(slot) == place ||
         EqualIgnoringCase(names.tags[PlaceOf(slot)], names.tags[place]))) {
      return PlaceOf(slot);
    }
  }
}

void InsertRange(AreaNames& names, std::size_t first, std::size_t end,
                 std::size_t threads) {
  ForEachRange(end - first, threads, [&](std::size_t from, std::size_t to) {
    for (std::size_t i = first + from; i < first + to; ++i) {
      names.hashes[i] = TagHash(names.tags[i]);
      Insert(names, i, names.hashes[i]);
    }
  });
}

}  // namespace

std::size_t AddAreaNames(AreaNames& names,
                         const std::vector<std::string_view>& more,
                         std::size_t threads) {
  const std::size_t before = names.tags.size();
  names.tags.insert(names.tags.end(), more.begin(), more.end());
  const std::size_t total = names.tags.size();
  names.hashes.resize(total);
  // Ten first tags give 64 slots (16 doubled until it reaches 40), enough for up to 32 tags. The
  // size stays a power of two for the mask, and the old places go in again because their slots
  // depend on it.
  if (names.slots.size() < total * 2) {
    // Room for as many again, so that the next batch need not grow it.
    std::size_t capacity = std::max<std::size_t>(16, names.slots.size() * 2);
    while (capacity < total * 4) capacity <<= 1;
    names.slots = std::vector<std::atomic<std::uint64_t>>(capacity);
    names.mask = capacity - 1;
    InsertRange(names, 0, before, threads);
  }
  InsertRange(names, before, total, threads);

  std::mutex firstLock;
  std::size_t first = more.size();
  ForEachRange(more.size(), threads, [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      // Places rise within a range, so its first hit is its earliest; the smallest hit of all
      // ranges wins, whichever thread ends first.
      if (FirstPlace(names, before + i, names.hashes[before + i]) !=
          before + i) {
        std::lock_guard<std::mutex> lock(firstLock);
        first = std::min(first, i);
        return;
      }
    }
  });
  return first;
}

}  // namespace tarvelo
