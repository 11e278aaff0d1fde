#ifndef TARVELO_OUTPUT_WRITTEN_CHECK_H_
#define TARVELO_OUTPUT_WRITTEN_CHECK_H_

// The written file checked against the program that reads it, so that the
// sysop hears of a problem from this program rather than from the BBS's log
// the next morning. The check tells; it never changes what is written.
//
// Each form has its own rules beside its renderer: the control file's in
// control_file_check.h, the fork's areas.toml's in areas_toml_check.h. Here
// is what they share: the findings, and the order in which they are told.

#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "output/shared_names.h"
#include "output/written_file.h"

namespace tarvelo {

enum class WrittenForm { kControlFile, kAreasToml };

// The console lines of a check, "Warning: <subject>: <problem>", in the
// order of the file.
struct Findings {
  std::vector<std::string> lines;

  void Add(std::string_view subject, std::string_view problem) {
    lines.push_back("Warning: " + std::string(subject) + ": " +
                    std::string(problem));
  }
};

// `text` in double quotes, as the findings show a value.
inline std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Whether `text` holds a ".", which the BBS takes for the end of a
// division's name.
bool HasDot(std::string_view text);

// Adds a finding under `subject` when `name` (`what`: an area or a
// division name) holds a tab or a double quote, which the BBS's compiler
// misreads and the fork lists as they stand; `consequence` says which.
void CheckTabOrQuote(Findings& findings, std::string_view subject,
                     std::string_view what, std::string_view name,
                     std::string_view consequence);

// What the check of a whole file knows before its pieces are checked.
struct WrittenCheck {
  WrittenForm form;
  // The name under which the BBS knows each division of the file.
  std::vector<std::string_view> divisionNames;
  // The names the BBS finds for more than one area, and whether each area
  // is the first that bears such a name.
  std::vector<SharedName> sharedNames;
  std::vector<bool> firstOfSharedName;
};

WrittenCheck StartWrittenCheck(const WrittenFile& file, WrittenForm form);

// Adds the finding for `area` (an index into file.areas, within `piece`)
// when it is the first of several that the BBS finds by one name.
void CheckSharedName(const WrittenFile& file, const WrittenCheck& check,
                     const WrittenPiece& piece, std::size_t area,
                     Findings& findings);

// The console lines, one per problem, in the order of the file; none for a
// file without problems. The areas.toml is checked together with the tables
// `kept` from the previous file; a file without areas is reported under
// `path`.
std::vector<std::string> CheckWrittenFile(const WrittenFile& file,
                                          WrittenForm form,
                                          const KeptTables& kept,
                                          std::string_view path);

// The same in parts, so that a piece can be checked right after it is
// written, while its texts are at hand: the warnings of one piece of
// CutWrittenFile (its areas, and its division when it opens it), then all
// warnings in file order, with what CheckWrittenPiece gave each piece.
std::vector<std::string> CheckWrittenPiece(const WrittenFile& file,
                                           const WrittenCheck& check,
                                           const WrittenPiece& piece);
std::vector<std::string> CollectWarnings(
    const WrittenFile& file, const WrittenCheck& check, const KeptTables& kept,
    std::string_view path,
    std::vector<std::vector<std::string>>& pieceWarnings);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_WRITTEN_CHECK_H_
