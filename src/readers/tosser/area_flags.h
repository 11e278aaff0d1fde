#ifndef TARVELO_READERS_TOSSER_AREA_FLAGS_H_
#define TARVELO_READERS_TOSSER_AREA_FLAGS_H_

// The words behind an area's path, as the tosser reads them in its EchoArea
// lines and in the node lists of its area file. A word that begins with "-"
// or "/" is a flag, its letter read in any case; the flags act in the order
// they stand:
//
// - "-0" (with anything behind it): the tosser passes the area's mail on and
//   keeps none, so the line gives the area no message base;
// - "-$" (also "-$m500" and the like): the area is a Squish base; "-f": it
//   is kept as *.MSG files; the last of them counts;
// - "-p<address>": the area's origin address; the last word that gives one
//   counts. A point of nothing but zeros is taken off: "2:240/5.0" is the
//   node 2:240/5, "2:240/5.1" its point 1.
//
// Every other word (node numbers, the tosser's other flags) is passed over.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "model/run_state.h"
#include "readers/tosser/tosser_words.h"

namespace tarvelo {

// An origin address as a line gives it: `node`, then `domain` (the "@..."
// behind a point of zeros taken off; empty when there is none).
struct OriginAddress {
  std::string_view node;
  std::string_view domain;
};

struct AreaFlags {
  bool passThrough = false;
  std::optional<MessageBase> base;  // nothing: as the earlier lines left it
  std::optional<OriginAddress> address;  // nothing: the main address
};

// What a line of either kind decides about the areas: the area it names
// (none: the table's size), and, unless its flags pass the area through,
// the path and flags it gives that area; `tag` is the tag word of a line
// that names one (empty for a line that names none), whose path and flags
// are read also where no area of the list has its tag.
struct LineTake {
  std::size_t area;
  std::string_view path;
  AreaFlags flags;
  std::string_view tag = {};
};

// The address that the text behind "-p" gives, or nothing: an empty text,
// or one that begins with "." or "@", gives none. A point part (from the
// first "." to the next "@" or the end) of nothing but "." and "0" is
// taken off.
std::optional<OriginAddress> OriginAddressOf(std::string_view text);

// Reads the flags among `words` from the word `from` on into `flags`, in
// their order, over what `flags` holds already.
void ReadAreaFlags(const std::vector<TosserWord>& words, std::size_t from,
                   AreaFlags& flags);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_AREA_FLAGS_H_
