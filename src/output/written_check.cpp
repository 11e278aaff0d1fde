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
  return FindEitherByte(text.data(), end, '.', '.') != end;
}

bool BbsWouldNotTake(const std::vector<FindingRecord>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const FindingRecord& finding) {
                       return finding.weight == FindingWeight::kNotTaken;
                     });
}

std::vector<std::string> FindingLines(
    const std::vector<FindingRecord>& findings) {
  std::vector<std::string> lines;
  lines.reserve(findings.size());
  for (const FindingRecord& finding : findings) lines.push_back(finding.line);
  return lines;
}

void CheckTabOrQuote(Findings& findings, std::string_view subject,
                     std::string_view what, std::string_view name,
                     std::string_view consequence, FindingWeight weight) {
  const char* end = name.data() + name.size();
  const char* at = FindEitherByte(name.data(), end, '\t', '"');
  if (at == end) return;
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
  check.sharedNames = FindSharedNames(file, check.divisionNames);
  if (!check.sharedNames.empty()) {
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

std::vector<FindingRecord> CheckWrittenFile(const WrittenFile& file,
                                            WrittenForm form,
                                            const KeptTables& kept,
                                            std::string_view path) {
  const WrittenCheck check = StartWrittenCheck(file, form);
  const std::vector<WrittenPiece> pieces =
      CutWrittenFile(file, kWrittenPieceAreas);
  std::vector<Findings> pieceFindings(pieces.size());
  ForEachPiece(pieces.size(), PhaseThreads(file.areas.size() * 100),
               [&](std::size_t p) {
                 CheckWrittenPiece(file, check, pieces[p], pieceFindings[p]);
               });
  Findings findings;
  const bool toml = form == WrittenForm::kAreasToml;
  if (toml) CheckAreasTomlHead(file, kept, findings);
  for (Findings& piece : pieceFindings) {
    for (FindingRecord& record : piece.records) {
      findings.records.push_back(std::move(record));
    }
  }
  if (toml) CheckAreasTomlEnd(file, kept, path, findings);
  return std::move(findings.records);
}

}  // namespace tarvelo
