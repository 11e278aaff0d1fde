#ifndef TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_PIECE_H_
#define TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_PIECE_H_

// One piece of an old control file, read on a worker thread for
// ReadControlFileAreas: its areas, and what stands in it for the areas of
// the pieces before it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/replaced_areas.h"
#include "readers/last_night/control_file_areas.h"

namespace tarvelo {

// The hashes that the lines of the area begun last have given so far: its
// tag's, and the part of each compared text (the division's aside, which
// is added once the pieces are put together).
struct OpenArea {
  std::uint64_t tag = TagHash({});
  std::uint64_t parts[kAreaTextFields] = {};
};

// What the lines before a piece's first Msgarea line give: they belong to
// the last area of an earlier piece.
struct LeadingLines {
  std::optional<std::uint64_t> tag;
  std::optional<std::uint64_t> parts[kAreaTextFields];
};

struct DivisionLine {
  std::size_t at;
  bool begins;  // MsgDivisionBegin, else MsgDivisionEnd
  std::string name;
};

// What one piece of the file finds; the pieces are put together in order.
// The last of its areas is left open: a later piece's leading lines may
// still give it texts.
struct ControlFilePiece {
  std::size_t areaCount = 0;
  std::vector<ReplacedAreaRecord> areas;
  bool wide = false;  // the file is larger than kNarrowPlaces
  std::vector<std::size_t> widePlaces;
  OpenArea open;
  LeadingLines leading;
  std::vector<DivisionLine> divisionLines;
  bool endsText = false;  // it holds the Ctrl-Z that ends the text
};

inline std::uint64_t PartsSum(const std::uint64_t (&parts)[kAreaTextFields]) {
  std::uint64_t sum = 0;
  for (std::uint64_t part : parts) sum += part;
  return sum;
}

// A control file is read this much at a time: a buffer small enough to stay
// in the cache, which the allocator hands each piece again without asking
// the system.
inline constexpr std::size_t kStretch = std::size_t{1} << 16;
// How far from its Msgarea line an area's Tag line is looked for again.
inline constexpr std::size_t kAreaWindow = std::size_t{1} << 16;

// Reads the lines that begin in [from, to) of the file of `size` bytes that
// `readAt` reads, a stretch at a time, into `piece`; the last of them may
// end beyond `to`. With `listAreas` the areas are listed, else counted;
// with `ctrlZEndsText` a Ctrl-Z ends the text.
void ReadPiece(const ReadTextAt& readAt, std::size_t size, std::size_t from,
               std::size_t to, bool listAreas, bool ctrlZEndsText,
               ControlFilePiece& piece);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_PIECE_H_
