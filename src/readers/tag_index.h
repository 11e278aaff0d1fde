#ifndef TARVELO_READERS_TAG_INDEX_H_
#define TARVELO_READERS_TAG_INDEX_H_

// The first area in table order for each tag: the one that a line of the
// tosser's files naming that tag reaches first. Open addressing over slots
// that hold a part of the tag's hash and the area's position, with a bit
// filter in front: most words of a tosser line (paths, node numbers) are no
// tag, and the filter turns them away without touching the table.
//
// Invariant: once IndexTags has returned, the index is only read; it views
// the area table it was made for, which must not change while it is used.

#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

// The hash of `word` for FindFirstArea, or 0 when no tag has its length
// (such a word is never looked up). The memory the look-up will read is
// asked for at once, so that the words of a line are looked up side by side.
std::uint64_t HashForLookUp(const TagIndex& index, std::string_view word);

// Asks the memory ahead for what FindFirstArea will compare for `hash`,
// stage 0, 1 and 2 one after another: the slot's area, the record, its tag.
// Done for a batch of lines, this lets their waits overlap.
void PrefetchCandidate(const TagIndex& index, std::uint64_t hash, int stage);

// The table position of the first area tagged `word` (whose hash is
// `hash`, from HashForLookUp), or `none`.
std::size_t FindFirstArea(const TagIndex& index, std::uint64_t hash,
                          std::string_view word, std::size_t none);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TAG_INDEX_H_
