/*
 * Checks a decided file and collects its findings in file order, whatever order the worker threads
 * finish in. StartWrittenCheck works out the names that span pieces, and the resulting
 * WrittenCheck is only read afterwards. Each piece then goes to the rules of its form and adds to
 * a Findings of its own. The parts stay separate until ForEachFinding walks them.
 */
#include "output/written_check.h"

#include <algorithm>
#include <utility>

#include "model/byte_scan.h"
#include "output/areas_toml_check.h"
#include "output/control_file_check.h"
#include "platform/parallel.h"

namespace tarvelo {

bool HasDot(std::string_view text) {
  const char* end = text.data() + text.size();
  // The search takes two bytes, so the same one is passed twice; it yields the end when there is
  // no dot.
  return FindEitherByte(text.data(), end, '.', '.') != end;
}

bool BbsWouldNotTake(const FileFindings& findings) {
  for (const Findings& part : findings.parts) {
    if (std::find(part.weights.begin(), part.weights.end(),
                  FindingWeight::kNotTaken) != part.weights.end()) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> FindingLines(const FileFindings& findings) {
  std::vector<std::string> lines;
  // Each line is copied, since a FindingRecord only views the text of its part; the result may
  // outlive the findings.
  ForEachFinding(findings, [&lines](const FindingRecord& finding) {
    lines.emplace_back(finding.line);
  });
  return lines;
}

void CheckTabOrQuote(Findings& findings, std::string_view subject,
                     std::string_view what, std::string_view name,
                     std::string_view consequence, FindingWeight weight) {
  const char* end = name.data() + name.size();
  const char* at = FindEitherByte(name.data(), end, '\t', '"');
  if (at == end) return;
  // Only the first such byte is named, so a name with both a tab and a quote gives one finding.
  findings.Add(subject,
               std::string(what) + " " + Quoted(name) + " holds " +
                   (*at == '\t' ? "a tab" : "a double quote") + ", " +
                   std::string(consequence),
               weight);
}

WrittenCheck StartWrittenCheck(const WrittenFile& file, WrittenForm form) {
  WrittenCheck check{form, {}, {}, {}};
  for (const WrittenDivision& division : file.divisions) {
    check.divisionNames.push_back(form == WrittenForm::kControlFile
                                      ? ControlFileDivisionName(*division.group)
                                      : AreasTomlDivisionKey(*division.group));
  }
  // Needs the division names complete, as entry d must belong to division d.
  check.sharedNames = FindSharedNames(file, check.divisionNames);
  if (!check.sharedNames.empty()) {
    // Left empty when no name is shared, which CheckSharedName tests before it indexes.
    check.firstOfSharedName.resize(file.areas.size());
    for (const SharedName& name : check.sharedNames) {
      check.firstOfSharedName[name.firstArea] = true;
    }
  }
  return check;
}

void CheckSharedName(const WrittenFile& file, const WrittenCheck& check,
                     const WrittenPiece& piece, std::size_t area,
                     Findings& findings) {
  if (check.firstOfSharedName.empty() || !check.firstOfSharedName[area]) {
    return;
  }
  // The flag guarantees an exact hit, so the result is never end(). With first areas 3, 10 and 42,
  // area 10 finds the second entry. The search relies on sharedNames being ordered by firstArea.
  const SharedName& shared =
      *std::lower_bound(check.sharedNames.begin(), check.sharedNames.end(),
                        area, [](const SharedName& name, std::size_t at) {
                          return name.firstArea < at;
                        });
  const AreaRecord& record = *file.areas[area];
  std::string problem =
      "area name " + Quoted(WrittenAreaName(record, file.groupLetterMode));
  if (std::string_view division = check.divisionNames[piece.division];
      !division.empty()) {
    problem += " in division " + std::string(division);
  }
  problem += " is the name of " + std::to_string(shared.areas) +
             " areas, the BBS reaches only this one";
  findings.Add(record.tag, problem, FindingWeight::kTaken);
}

namespace {

void CheckWrittenPiece(const WrittenFile& file, const WrittenCheck& check,
                       const WrittenPiece& piece, Findings& findings) {
  if (check.form == WrittenForm::kControlFile) {
    CheckControlFilePiece(file, check, piece, findings);
  } else {
    CheckAreasTomlPiece(file, check, piece, findings);
  }
}

}  // namespace

FileFindings CheckWrittenFile(const WrittenFile& file, WrittenForm form,
                              const KeptTables& kept, std::string_view path) {
  const WrittenCheck check = StartWrittenCheck(file, form);
  const std::vector<WrittenPiece> pieces =
      CutWrittenFile(file, kWrittenPieceAreas);
  // The parts: what stands before the areas, each piece, what stands after.
  FileFindings findings;
  // Sized before the threads start, so that no part moves while another is filled. Three pieces
  // make five parts: 0 for the head, 1 to 3 for the pieces, 4 for the end. The control file leaves
  // the first and last empty.
  findings.parts.resize(pieces.size() + 2);
  const bool toml = form == WrittenForm::kAreasToml;
  if (toml) CheckAreasTomlHead(file, kept, findings.parts.front());
  ForEachPiece(
      pieces.size(), PhaseThreads(file.areas.size() * 100), [&](std::size_t p) {
        CheckWrittenPiece(file, check, pieces[p], findings.parts[p + 1]);
      });
  if (toml) CheckAreasTomlEnd(file, kept, path, findings.parts.back());
  return findings;
}

}  // namespace tarvelo
