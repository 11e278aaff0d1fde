#ifndef TARVELO_READERS_FIDOCONFIG_AREA_NAMES_H_
#define TARVELO_READERS_FIDOCONFIG_AREA_NAMES_H_

// The tags of a fidoconfig's echo and local areas, as Husky checks them:
// one tag, compared in any case, names one area, and a second area of it is
// refused. The tags come in batches in file order; each batch is told apart
// from itself and from those before it on worker threads, in a table of
// slots that each hold a part of a tag's hash and its place.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvelo {

struct AreaNames {
  std::vector<std::string_view> tags;  // in file order
  std::vector<std::uint64_t> hashes;   // of each tag, in capitals
  std::vector<std::atomic<std::uint64_t>> slots;
  std::size_t mask = 0;
};

// Adds `more` behind the tags added so far and returns the place (among
// `more`) of the first of them whose tag an earlier one has, or more.size()
// when none has. The views must stay valid while `names` is used.
std::size_t AddAreaNames(AreaNames& names,
                         const std::vector<std::string_view>& more,
                         std::size_t threads);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_AREA_NAMES_H_
