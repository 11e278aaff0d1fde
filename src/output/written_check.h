#ifndef TARVELO_OUTPUT_WRITTEN_CHECK_H_
#define TARVELO_OUTPUT_WRITTEN_CHECK_H_

// The written file checked against the program that reads it, so that the
// sysop hears of a problem from this program rather than from the BBS's log
// the next morning. The check tells; it never changes what is written. It
// is done before the file is created, so that a night whose file the BBS
// would not take can leave the old one in place (night_doubts.h).
//
// Each form has its own rules beside its renderer: the control file's in
// control_file_check.h, the fork's areas.toml's in areas_toml_check.h. Here
// is what they share: the findings, and the order in which they are told.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/kept_tables.h"
#include "output/shared_names.h"
#include "output/written_file.h"

namespace tarvelo {

enum class WrittenForm { kControlFile, kAreasToml };

// What a finding means for the board: whether the BBS still takes the file.
enum class FindingWeight : std::uint8_t {
  // The BBS's compiler rejects a line of the file or crashes on it, or the
  // fork's loader drops areas: a "Warning: " line, and a night the Unix
  // build refuses.
  kNotTaken,
  // The BBS takes the file, though perhaps not as the sysop means it (a
  // value cut, a word misread, a DOS path the fork opens otherwise): a
  // "Warning: " line.
  kTaken,
  // Only informs, of what the check cannot see from here (the BBS's
  // folders): a "Note: " line, which --quiet leaves out.
  kNote,
};

// One finding: its console line and what it weighs.
struct FindingRecord {
  std::string_view line;  // "Warning: <subject>: <problem>" or "Note: ..."
  FindingWeight weight;
};

// The findings of a check, in the order of the file: their lines one after
// another in one text, where each ends, and what each weighs. A large board
// can have tens of thousands of them, found before the file is written and
// held until it is.
struct Findings {
  std::string text;
  std::vector<std::size_t> ends;
  std::vector<FindingWeight> weights;

  void Add(std::string_view subject, std::string_view problem,
           FindingWeight weight) {
    text += weight == FindingWeight::kNote ? "Note: " : "Warning: ";
    text += subject;
    text += ": ";
    text += problem;
    ends.push_back(text.size());
    weights.push_back(weight);
  }
  std::size_t size() const { return ends.size(); }
  FindingRecord operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return {std::string_view(text).substr(begin, ends[i] - begin), weights[i]};
  }
};

// The findings of a whole file, in its order: those of what stands before
// its areas, those of each piece of it as the check found them (put
// together only when they are told), and those of what stands behind.
struct FileFindings {
  std::vector<Findings> parts;
};

// Calls `visit(finding)` for each of `findings`, in order.
template <typename Visit>
void ForEachFinding(const FileFindings& findings, Visit&& visit) {
  for (const Findings& part : findings.parts) {
    for (std::size_t i = 0; i < part.size(); ++i) visit(part[i]);
  }
}

// Whether one of `findings` means that the BBS would not take the file.
bool BbsWouldNotTake(const FileFindings& findings);

// The lines of `findings`, in their order.
std::vector<std::string> FindingLines(const FileFindings& findings);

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
                     std::string_view consequence, FindingWeight weight);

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

// The findings of `file` in `form`, one per problem, in the order of the
// file; none for a file without problems. The areas.toml is checked
// together with the tables `kept` from the previous file; a file without
// areas is reported under `path`. A large file is checked on worker
// threads, a piece of CutWrittenFile on each at a time.
FileFindings CheckWrittenFile(const WrittenFile& file, WrittenForm form,
                              const KeptTables& kept, std::string_view path);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_WRITTEN_CHECK_H_
