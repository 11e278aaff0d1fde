#ifndef TARVELO_OUTPUT_KEPT_NAME_INDEX_H_
#define TARVELO_OUTPUT_KEPT_NAME_INDEX_H_

// The lines of the names file by tag, for the numbering that keeps names
// (name_keeping.h): a million areas look their tags up among a million
// lines every night.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "model/kept_names.h"
#include "model/run_state.h"

namespace tarvelo {

// The number of `name` as a name of the group `word`: the value of the
// digits behind the word, 0 for none; -1 when it is not one of its names.
long NumberInGroup(std::string_view name, std::string_view word);

constexpr std::uint32_t kNoNameLine = 0xffffffff;

// One open table of the lines by the TagHash of their tags; the lines of
// one hash stand along its probe in file order. A slot holds the hash's high
// half beside the line, which holds it whole: eight bytes a slot keep a
// million lines' table small.
struct KeptNameSlot {
  std::uint32_t check;
  std::uint32_t line;  // kNoNameLine: a free slot
};

struct KeptNameIndex {
  std::vector<KeptNameSlot> slots;
  std::size_t mask = 0;
};

KeptNameIndex IndexKeptNames(const KeptNameTable& names);

// A line found for an area, and the name it gives.
struct FoundName {
  std::uint32_t line = kNoNameLine;
  std::string_view name;
};

// The first line, in file order, that gives `tag` (whose TagHash is `hash`)
// a name of the group `word`, passing over the lines that `taken` marks
// (when given); none when no line does.
FoundName FindKeptName(const KeptNameIndex& index, const KeptNameTable& names,
                       std::string_view tag, std::uint64_t hash,
                       std::string_view word,
                       const std::vector<bool>* taken = nullptr);

// FindKeptName for every area of `areas` (each still bearing its group
// word) that has a group word and a tag, handed to `found(area, name)` for
// the area's place in `areas`, on worker threads for a large run (each
// place on one thread).
void FindKeptNames(
    const std::vector<AreaRecord*>& areas, const KeptNameTable& names,
    const KeptNameIndex& index,
    const std::function<void(std::size_t, const FoundName&)>& found);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_KEPT_NAME_INDEX_H_
