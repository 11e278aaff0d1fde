#ifndef TARVELO_READERS_TOSSER_TAG_INDEX_H_
#define TARVELO_READERS_TOSSER_TAG_INDEX_H_

// The first area in table order for each tag: the one that a line of the
// tosser's files naming that tag reaches first. Tags are compared in any
// case (of the letters a to z), as the tosser upper-cases every tag it
// reads. Open addressing over slots
// that hold a part of the tag's hash and the area's position, with a bit
// filter in front: most words of a tosser line (paths, node numbers) are no
// tag, and the filter turns them away without touching the table.
//
// Invariant: once IndexTags has returned, the index is only read; it views
// the area table it was made for, which must not change while it is used.

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/ascii_case.h"
#include "model/run_state.h"

namespace tarvelo {

struct TagIndex {
  const std::vector<AreaRecord*>* areas = nullptr;
  // Which lengths the tags have: a word of another length is no tag, and is
  // not even hashed.
  std::bitset<kAreaTextMax + 1> tagLengths;
  std::vector<std::atomic<std::uint64_t>> slots;  // hash << 32 | area + 1
  std::size_t mask = 0;
  std::vector<std::atomic<std::uint64_t>> filter;
  std::size_t filterMask = 0;
};

// Indexes the tags of `areas` on up to `threads` threads.
TagIndex IndexTags(const std::vector<AreaRecord*>& areas, std::size_t threads);

// The look-ups below are made for every word of every tosser line that may
// be a tag, so they are written here, where the readers' loops can take
// them in.

// The hash of a tag for the index (TagHash), 0 standing for a word that is
// not looked up.
inline std::uint64_t HashTag(std::string_view text) {
  const std::uint64_t hash = TagHash(text);
  return hash == 0 ? 1 : hash;
}

// Whether `a` and `b` are one tag: the same bytes mostly, else the same
// in any case.
inline bool IsSameTag(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a == b || EqualIgnoringCase(a, b));
}

inline std::uint32_t SlotHash(std::uint64_t slot) {
  return static_cast<std::uint32_t>(slot >> 32);
}

inline std::size_t SlotArea(std::uint64_t slot) {
  return static_cast<std::size_t>(slot & 0xffffffffu) - 1;
}

inline std::size_t FilterBit(const TagIndex& index, std::uint64_t hash) {
  return (hash >> 20) & index.filterMask;
}

// Whether some tag may have `hash`: the filter's bit for it is set.
inline bool PassesFilter(const TagIndex& index, std::uint64_t hash) {
  std::size_t bit = FilterBit(index, hash);
  return (index.filter[bit / 64].load(std::memory_order_relaxed) &
          (std::uint64_t{1} << (bit % 64))) != 0;
}

// Asks the memory for what FindFirstArea will read for `hash`, so that the
// words of a line are looked up side by side rather than one after another.
inline void PrefetchLookUp(const TagIndex& index, std::uint64_t hash) {
  __builtin_prefetch(&index.filter[FilterBit(index, hash) / 64]);
  __builtin_prefetch(&index.slots[hash & index.mask]);
}

// The hash of `word` for FindFirstArea, or 0 when no tag has its length
// (such a word is never looked up). The memory the look-up will read is
// asked for at once, so that the words of a line are looked up side by side.
inline std::uint64_t HashForLookUp(const TagIndex& index,
                                   std::string_view word) {
  if (!index.tagLengths[std::min(word.size(), kAreaTextMax)]) return 0;
  std::uint64_t hash = HashTag(word);
  PrefetchLookUp(index, hash);
  return hash;
}

// Asks the memory ahead for what FindFirstArea will compare for `hash`,
// stage 0, 1 and 2 one after another: the slot's area, the record, its tag.
// Done for a batch of lines, this lets their waits overlap.
inline void PrefetchCandidate(const TagIndex& index, std::uint64_t hash,
                              int stage) {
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

// The table position of the first area tagged `word` in any case (whose
// hash is `hash`, from HashForLookUp), or `none`.
inline std::size_t FindFirstArea(const TagIndex& index, std::uint64_t hash,
                                 std::string_view word, std::size_t none) {
  // 0: a length no tag has.
  if (hash == 0 || !PassesFilter(index, hash)) return none;
  auto hash32 = static_cast<std::uint32_t>(hash >> 32);
  for (std::size_t at = hash & index.mask;; at = (at + 1) & index.mask) {
    std::uint64_t slot = index.slots[at].load(std::memory_order_relaxed);
    if (slot == 0) return none;
    if (SlotHash(slot) == hash32 &&
        IsSameTag((*index.areas)[SlotArea(slot)]->tag, word)) {
      return SlotArea(slot);
    }
  }
}

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_TAG_INDEX_H_
