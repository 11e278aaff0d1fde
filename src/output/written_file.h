#ifndef TARVELO_OUTPUT_WRITTEN_FILE_H_
#define TARVELO_OUTPUT_WRITTEN_FILE_H_

// What a run writes, decided once from the sorted and numbered areas: the
// divisions, the areas in each, and the areas that are skipped. The control
// file and the fork's areas.toml are two renderings of one WrittenFile, so
// they cannot disagree on which areas go where.
//
// Invariants: divisions follow one another in file order, each with at least
// one area; division k holds areas[firstArea, endArea), and the ranges of
// consecutive divisions meet. There is one division per letter (the first
// byte of the areas' names) at most, so 256 at most. Every written area belongs
// to the division of its own letter, whose group gives it its access, origin
// and style.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"

namespace tarvelo {

struct WrittenDivision {
  const GroupRecord* group;
  std::size_t firstArea;
  std::size_t endArea;
};

struct WrittenFile {
  std::vector<WrittenDivision> divisions;
  std::vector<const AreaRecord*> areas;
  // Every group of the configuration, in the order that pairs them with
  // the letters: the k-th letter takes the k-th group.
  std::vector<const GroupRecord*> groups;
  // The tags of the skipped areas, in file order: each gives the console
  // line "<tag> Skipped !".
  std::vector<std::string_view> skippedTags;
  bool groupLetterMode = true;
};

// True when an entry of `excludeTable` rules the area out: an entry ending in
// "*" by the name's first character, any other entry by the whole name; and
// the empty entry behind the last value, which is always examined, rules out
// every area whose path is "[!]" (not declared by the tosser).
bool IsExcludedArea(const AreaRecord& area,
                    const std::vector<std::string>& excludeTable);

// Decides what is written for the sorted and numbered areas of `run`. The
// k-th change of letter (the names' first character), skipped areas
// included, takes the k-th group of the sorted GroupTable. A division opens
// at its letter's first written area. An excluded area, one whose letter
// has no group, and one with an empty name (of no group at all, with no
// letter) is skipped. The result views the records of `run`.
WrittenFile DecideWrittenFile(const RunState& run);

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
