#ifndef TARVELO_OUTPUT_FILE_CHANGE_H_
#define TARVELO_OUTPUT_FILE_CHANGE_H_

// What a new file changes against the file it replaces, decided before
// anything is created: how many areas each holds, so that a file that would
// empty the board is caught, and which areas are new and which are gone.
// Areas are told apart by their tags, as the BBS tells them apart, without
// regard to case: an area that keeps its tag is neither new nor gone,
// whatever it is named now. Tags are compared by their TagHash, so that the
// replaced file's texts need not be held; two tags that differ share a hash
// once in 2^64.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "model/replaced_areas.h"
#include "output/written_file.h"

namespace tarvelo {

// The texts are the report's own, copied while they are what the new file
// writes: the records view the area list, which may be rewritten once the
// file is written and before the report is told.
struct NewAreaRecord {
  std::string tag;
  std::string name;  // as the file writes it
};

struct FileChange {
  std::size_t areaCount = 0;          // in the new file, kept ones included
  std::size_t replacedAreaCount = 0;  // in the file it replaces
  // In the order of their files: the areas of the new file whose tag the
  // replaced file does not hold, and those of the replaced file whose tag
  // the new one does not hold. Both are left empty when the replaced
  // file's areas were only counted (not `listed`). Where there is no file to
  // replace, or it holds no area, every area of the new file is new.
  std::vector<NewAreaRecord> newAreas;
  std::vector<ReplacedAreaTexts> goneAreas;
};

// The texts of the replaced file's area that begins at `at`.
using ReplacedTextsAt = std::function<ReplacedAreaTexts(std::size_t at)>;

// Compares the areas `file` writes, with the `kept` ones of an areas.toml,
// against those of the `replaced` file, whose gone areas `textsAt` tells.
FileChange CompareWithReplaced(const WrittenFile& file, const KeptTables& kept,
                               const ReplacedAreaTable& replaced,
                               const ReplacedTextsAt& textsAt);

// Whether the new file would hold fewer than half the areas of the file it
// replaces: a board that loses them at night is worse than one that keeps
// yesterday's file.
bool EmptiesReplacedFile(const FileChange& change);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_FILE_CHANGE_H_
