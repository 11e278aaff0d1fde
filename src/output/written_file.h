#ifndef TARVELO_OUTPUT_WRITTEN_FILE_H_
#define TARVELO_OUTPUT_WRITTEN_FILE_H_

// What a run writes, decided once from the sorted and numbered areas: the
// divisions, the areas in each, and the areas that are skipped with the
// reason for each. The control file and the fork's areas.toml are two
// renderings of one WrittenFile, so they cannot disagree on which areas go
// where.
//
// Invariants: divisions follow one another in file order, each with at least
// one area; division k holds areas[firstArea, endArea), and the ranges of
// consecutive divisions meet. There is one division per letter (the first
// byte of the areas' names) at most, so 256 at most, and each has the group
// whose flag begins with that letter: every written area belongs to the
// division of its own letter, whose group gives it its access, origin and
// style. Every area of the run is either written or skipped, once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "model/run_state.h"
#include "output/exclusions.h"

namespace tarvelo {

struct WrittenDivision {
  const GroupRecord* group;
  std::size_t firstArea;
  std::size_t endArea;
};

// Why an area is not written, in the order in which the reasons are
// weighed: the first that holds is the area's.
enum class SkipReason : std::uint8_t {
  kLetterWithoutGroup,  // no GROUPFLAG begins with the letter of its name
  kExcluded,            // an EXCLUDE value rules it out by name or letter
  kSkippedByTag,        // a SKIPTAG value rules it out by its tag
  kMissingBase,         // its path is "[!]"; AreaRecord::missing says why
  kSysopsOwnArea,       // the sysop's own area of its tag stays in its place
};

struct SkippedArea {
  const AreaRecord* area;
  SkipReason reason;
  // The EXCLUDE or SKIPTAG value that rules the area out (kExcluded and
  // kSkippedByTag only).
  std::string_view exclude;
  // The sysop's own area that the area gives way to (kSysopsOwnArea only).
  const KeptAreaRecord* ownArea = nullptr;
};

// A run of areas (those whose names share their first character) that no
// group's flag begins with: none of its areas is written.
struct LetterWithoutGroup {
  char letter;
  std::size_t areas;
};

struct WrittenFile {
  std::vector<WrittenDivision> divisions;
  std::vector<const AreaRecord*> areas;
  // The skipped areas, in file order.
  std::vector<SkippedArea> skipped;
  // The letters without a group, in file order.
  std::vector<LetterWithoutGroup> lettersWithoutGroup;
  // The EXCLUDE and SKIPTAG values that match no area, in line order.
  std::vector<UnmatchedExclusion> unmatchedExclusions;
  bool groupLetterMode = true;
};

// The first entry of `excludeTable` that rules the area out by its name: an
// entry ending in "*" by the name's first character, any other entry by the
// whole name; nullptr when none does.
const std::string* ExcludingEntry(const AreaRecord& area,
                                  const std::vector<std::string>& excludeTable);

// Decides what is written for the sorted and numbered areas of `run`. Each
// run of areas whose names share their first character is written in the
// division of the first group, in the order of the sorted GroupTable, whose
// flag begins with that character; a group that no run takes writes no
// division. A division opens at its letter's first written area. An area
// is skipped for the first of these that holds: no group's flag begins with
// its letter, an EXCLUDE value rules it out, a SKIPTAG value does, its path
// is "[!]", the `kept` tables of a previous areas.toml hold the sysop's own
// area of its tag. An area without a name belongs to no run: it is skipped
// for its missing base. The result views the records, the ExcludeTable and
// the SKIPTAG values of `run`, and the areas of `kept`.
WrittenFile DecideWrittenFile(const RunState& run,
                              const KeptTables* kept = nullptr);

// The words of `text`, as the BBS reads a line: only code 32 separates them.
std::vector<std::string_view> BlankSeparatedWords(std::string_view text);

// The header text of every written file, after its comment mark: "This list
// was created by TARVELO <version> - echomail area list converter".
std::string CreatedByText();

// A run of written areas within one division, the unit in which the written
// file is rendered and checked on worker threads.
struct WrittenPiece {
  std::size_t division;
  std::size_t firstArea;
  std::size_t endArea;
  bool opensDivision;   // the division's first piece
  bool closesDivision;  // the division's last piece
};

// Areas rendered and checked together on one thread.
constexpr std::size_t kWrittenPieceAreas = 512;

// `file` cut into pieces of at most `maxAreas` areas each, in file order;
// every division has at least one piece.
std::vector<WrittenPiece> CutWrittenFile(const WrittenFile& file,
                                         std::size_t maxAreas);

// The area's name as the BBS sees it: the numbered name, or the number alone
// when group letters are off.
std::string_view WrittenAreaName(const AreaRecord& area, bool groupLetterMode);

// The area's access text: the group's access, extended by the area's key
// text ("/...", joined in `joined`), or replaced by its level text; at most
// 255 characters. The result may view `joined`.
std::string_view AreaAccessText(const AreaRecord& area,
                                const GroupRecord& group, std::string& joined);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_WRITTEN_FILE_H_
