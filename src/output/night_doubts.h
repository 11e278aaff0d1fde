#ifndef TARVELO_OUTPUT_NIGHT_DOUBTS_H_
#define TARVELO_OUTPUT_NIGHT_DOUBTS_H_

// Why a night should leave the board's file as it is: every doubt that a
// nightly run must not pass over, weighed once, after the new file is
// decided and before anything is created. In the Unix build each doubt is
// a refusal: the old file stays byte for byte, the run ends with exit code 4,
// and --force overrules it. The DOS and OS/2 builds write as they always
// did; where a doubt has a warning, they tell it once the file is written
// (and so does the Unix build under --force).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_names.h"
#include "output/file_change.h"

namespace tarvelo {

enum class DoubtKind : std::uint8_t {
  // A configuration's own text does not read as the sysop wrote it; its
  // warnings, told as it was read, say where.
  kNotAsWritten,
  // The names file's last line has no line end: the file may have been cut
  // short, and the names of the lines lost with its end would be given to
  // other echoes.
  kNamesFileCut,
  // A line of the names file is not a name and a tag: whatever name it was
  // to keep is not kept.
  kNamesLineUnread,
  // The new file would hold fewer than half the areas of the one it replaces.
  kEmptied,
};

struct DoubtRecord {
  DoubtKind kind;
  // "<subject>: <what is wrong>; <path> is left as it was (--force writes
  // it)", or for the emptied file "<path>: the new file would hold ...".
  std::string refusal;
  // "Warning: ..." where the file is written all the same; empty where
  // nothing is told then.
  std::string warning;
};

// What the doubts are weighed from.
struct NightFacts {
  // The file the night replaces, as the configuration names it.
  std::string_view path;
  // The configuration files whose own text does not read as written, as
  // the console names them, in the order they were read.
  const std::vector<std::string>& filesNotAsWritten;
  const FileChange& change;
  // The names file (KEEPNAMES) as the console names it, and what was read
  // of it; none without the keyword.
  std::string_view namesPath = {};
  const KeptNameTable* names = nullptr;
};

// The doubts of `facts`, in the order in which they are told: what was read
// before what was decided.
std::vector<DoubtRecord> WeighNightDoubts(const NightFacts& facts);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_NIGHT_DOUBTS_H_
