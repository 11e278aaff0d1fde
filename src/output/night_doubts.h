#ifndef TARVELO_OUTPUT_NIGHT_DOUBTS_H_
#define TARVELO_OUTPUT_NIGHT_DOUBTS_H_

// Why a night should leave the board's file as it is: every doubt that a
// nightly run must not pass over, weighed once, after the new file is
// decided and checked and before anything is created. In the Unix build
// each doubt is a refusal: the old file stays byte for byte, the run ends
// with exit code 4, and --force overrules it. The DOS and OS/2 builds write
// as they always did; where a doubt has a warning, they tell it once the
// file is written (and so does the Unix build under --force).

#include <cstddef>
#include <cstdint>
#include <optional>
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
  // An area of the old file has no line in the names file, which is written
  // ahead of every file the board is given: the names file lost its line,
  // and the area would be given a new name.
  kNamesLineLost,
  // The old file is there but cannot be read: what it holds is unknown, so
  // nothing says that the new file keeps the board's areas.
  kUnreadable,
  // The old control file holds areas but was not written by this program:
  // the sysop's own areas would go.
  kForeign,
  // The new file would hold fewer than half the areas of the one it
  // replaces (without --max-gone).
  kEmptied,
  // More of the old file's areas would be gone than --max-gone allows.
  kTooManyGone,
  // The check found that the BBS would not take the new file; its warnings
  // say why.
  kNotTaken,
};

struct DoubtRecord {
  DoubtKind kind;
  // "<subject>: <what is wrong>; <path> is left as it was (--force writes
  // it)", or "<path>: <what is wrong>; it is left as it was (...)".
  std::string refusal;
  // "Warning: ..." where the file is written all the same; empty where
  // nothing more is told then.
  std::string warning;
};

// --max-gone: at most `count` areas, or with `percent` at most `count`
// percent of the old file's areas, may be gone.
struct GoneLimit {
  std::size_t count = 0;
  bool percent = false;
  std::string text;  // as the command line gives it: "12" or "5%"
};

// Reads the value of --max-gone=<n> or --max-gone=<p>% (p at most 100):
// decimal digits, with "%" behind them for a share; nothing for any other
// text.
std::optional<GoneLimit> ReadGoneLimit(std::string_view text);

// What the doubts are weighed from.
struct NightFacts {
  // The file the night replaces, as the configuration names it.
  std::string_view path;
  // The configuration files whose own text does not read as written, as
  // the console names them, in the order they were read.
  const std::vector<std::string>& filesNotAsWritten;
  // Why the old file cannot be read (the system's words), or empty when it
  // was read or is not there.
  std::string_view unreadableReason;
  // The old file is a control file that holds areas and does not begin
  // with the line this program writes first.
  bool foreign = false;
  const FileChange& change;
  // --max-gone, which takes the place of the half rule.
  const std::optional<GoneLimit>& goneLimit;
  // The check of the new file found what the BBS would not take.
  bool notTaken = false;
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
