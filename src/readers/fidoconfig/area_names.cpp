#include "readers/fidoconfig/area_names.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "model/ascii_case.h"
#include "platform/parallel.h"

namespace tarvelo {
namespace {

// A hash of `tag` in capitals, eight bytes at a time.
std::uint64_t HashIgnoringCase(std::string_view tag) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  std::uint64_t hash = tag.size() * kMultiplier;
  for (std::size_t at = 0; at < tag.size(); at += 8) {
    std::uint64_t word = 0;
    std::size_t n = std::min<std::size_t>(8, tag.size() - at);
    for (std::size_t i = 0; i < n; ++i) {
      word |=
          std::uint64_t{static_cast<unsigned char>(UpperCaseChar(tag[at + i]))}
          << (8 * i);
    }
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  return hash;
}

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
  for (std::size_t at = hash & names.mask;; at = (at + 1) & names.mask) {
    std::atomic<std::uint64_t>& slot = names.slots[at];
    std::uint64_t seen = slot.load(std::memory_order_relaxed);
    for (;;) {
      if (seen == 0) {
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

// The earliest place with the tag of `place`.
std::size_t FirstPlace(const AreaNames& names, std::size_t place) {
  const std::uint64_t hash = HashIgnoringCase(names.tags[place]);
  for (std::size_t at = hash & names.mask;; at = (at + 1) & names.mask) {
    std::uint64_t slot = names.slots[at].load(std::memory_order_relaxed);
    if (slot == 0) return place;
    if ((slot >> 32) == (hash >> 32) &&
        EqualIgnoringCase(names.tags[PlaceOf(slot)], names.tags[place])) {
      return PlaceOf(slot);
    }
  }
}

void InsertRange(AreaNames& names, std::size_t first, std::size_t end,
                 std::size_t threads) {
  ForEachRange(end - first, threads, [&](std::size_t from, std::size_t to) {
    for (std::size_t i = first + from; i < first + to; ++i) {
      Insert(names, i, HashIgnoringCase(names.tags[i]));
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
  if (names.slots.size() < total * 2) {
    std::size_t capacity = 16;
    while (capacity < total * 2) capacity <<= 1;
    names.slots = std::vector<std::atomic<std::uint64_t>>(capacity);
    names.mask = capacity - 1;
    InsertRange(names, 0, before, threads);
  }
  InsertRange(names, before, total, threads);

  std::mutex firstLock;
  std::size_t first = more.size();
  ForEachRange(more.size(), threads, [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (FirstPlace(names, before + i) != before + i) {
        std::lock_guard<std::mutex> lock(firstLock);
        first = std::min(first, i);
        return;
      }
    }
  });
  return first;
}

}  // namespace tarvelo
