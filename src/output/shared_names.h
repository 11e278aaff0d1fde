#ifndef TARVELO_OUTPUT_SHARED_NAMES_H_
#define TARVELO_OUTPUT_SHARED_NAMES_H_

// The BBS reaches a message area by its full name, the name of its division
// and its own joined by "." ("FidoNet.F01"), without regard to case, and
// takes the first area of the file that bears it. Areas whose names are cut
// to five characters, or whose divisions have one name, can bear the same
// full name; all but the first are then out of reach.

#include <cstddef>
#include <string_view>
#include <vector>

#include "output/written_file.h"

namespace tarvelo {

struct SharedName {
  std::size_t firstArea;  // the first area of the file that bears it
  std::size_t areas;      // how many areas bear it, two or more
};

// The full names that more than one written area of `file` bears, in the
// order of their first areas. `divisionNames[d]` is the name under which the
// BBS knows division d; an area of a division without a name is known by
// its own name alone. Runs on worker threads for a large file.
std::vector<SharedName> FindSharedNames(
    const WrittenFile& file,
    const std::vector<std::string_view>& divisionNames);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_SHARED_NAMES_H_
