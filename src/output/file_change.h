#ifndef TARVELO_OUTPUT_FILE_CHANGE_H_
#define TARVELO_OUTPUT_FILE_CHANGE_H_

// What a new file changes against the file it replaces, decided before
// anything is created: how many areas each holds, so that a file that would
// empty the board is caught, which areas are new, which are gone, and which
// texts changed of the areas that both hold (changed_texts.h).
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
#include "output/changed_texts.h"
#include "output/written_check.h"
#include "output/written_file.h"

namespace tarvelo {

struct NewAreaRecord {
  std::string_view tag;
  std::string_view name;  // as the file writes it
};

// The new areas of a change, in order. Their texts are the table's own,
// copied while they are what the new file writes (the records view the area
// list, which may be rewritten once the file is written and before the
// report is told), one after another in one text: a byte for the tag's
// length, the tag, a byte for the name's length, the name. A first night of
// a million areas keeps them in less memory than views of them would take.
struct NewAreaTable {
  std::string texts;
  std::size_t count = 0;

  // Adds an area; texts longer than 255 characters, which no area's are,
  // keep their first 255.
  void Add(std::string_view tag, std::string_view name);
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
};

// Calls `visit(area)` for each area of `table`, in order; the area views
// the table.
template <typename Visit>
void ForEachNewArea(const NewAreaTable& table, Visit&& visit) {
  std::string_view rest = table.texts;
  for (std::size_t i = 0; i < table.count; ++i) {
    NewAreaRecord area;
    for (std::string_view* text : {&area.tag, &area.name}) {
      const auto length = static_cast<unsigned char>(rest[0]);
      *text = rest.substr(1, length);
      rest.remove_prefix(1 + length);
    }
    visit(area);
  }
}

struct FileChange {
  std::size_t areaCount = 0;          // in the new file, kept ones included
  std::size_t replacedAreaCount = 0;  // in the file it replaces
  // In the order of their files: the areas of the new file whose tag the
  // replaced file does not hold, and those of the replaced file whose tag
  // the new one does not hold. Both are left empty when the replaced
  // file's areas were only counted (not `listed`). Where there is no file to
  // replace, or it holds no area, every area of the new file is new.
  NewAreaTable newAreas;
  std::vector<ReplacedAreaTexts> goneAreas;
  // The keys of the divisions of a replaced areas.toml that the new file
  // holds no more, in file order (left empty with the areas).
  std::vector<std::string> goneDivisions;
  // The changed texts of the areas that `file` writes under a tag that the
  // replaced file holds, and how many areas they are; the sysop's kept
  // areas of an areas.toml are written as they were.
  std::vector<ChangedTextRecord> changedTexts;
  std::size_t changedAreaCount = 0;
};

// Compares the areas `file` writes in `form`, with the `kept` ones of an
// areas.toml, against those of the `replaced` file, whose gone and changed
// areas `textsAt` tells. The report keeps its own copies of the texts it
// tells. Where a tag stands more than once, its areas are
// paired where they stand alike at the start or at the end of both files,
// else the first with the first.
FileChange CompareWithReplaced(const WrittenFile& file, WrittenForm form,
                               const KeptTables& kept,
                               const ReplacedAreaTable& replaced,
                               const ReplacedTextsAt& textsAt);

// Whether the new file would hold fewer than half the areas of the file it
// replaces: a board that loses them at night is worse than one that keeps
// yesterday's file.
bool EmptiesReplacedFile(const FileChange& change);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_FILE_CHANGE_H_
