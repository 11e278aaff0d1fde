#include "output/areas_toml_check.h"

#include <string>
#include <unordered_set>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {
constexpr std::string_view kListedWithIt = "the BBS lists the name with it";

// A path that names a drive ("C:") or holds a backslash: one that the
// tosser of a DOS or OS/2 board reads. The fork, on Unix alone, opens it as
// its files are named there: without the two characters of a drive, its
// backslashes made slashes ("C:\MSG\FIDO" as "/MSG/FIDO").
bool IsDosPath(std::string_view path) {
  return (path.size() >= 2 && path[1] == ':') ||
         path.find('\\') != std::string_view::npos;
}

std::string PathOnUnix(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
  std::string onUnix(path);
  for (char& c : onUnix) {
    if (c == '\\') c = '/';
  }
  return onUnix;
}

// Adds the findings of the path of the area `tag`.
void CheckAreaPath(Findings& findings, std::string_view tag,
                   std::string_view path) {
  if (path.empty()) {
    findings.Add(tag, "no path, the BBS does not load its message areas",
                 FindingWeight::kNotTaken);
  } else if (IsDosPath(path)) {
    findings.Add(tag,
                 "path " + Quoted(path) +
                     " is a DOS path; the fork on Unix opens it as " +
                     Quoted(PathOnUnix(path)),
                 FindingWeight::kTaken);
  }
}

}  // namespace

void CheckAreasTomlPiece(const WrittenFile& file, const WrittenCheck& check,
                         const WrittenPiece& piece, Findings& findings) {
  for (std::size_t i = piece.firstArea; i < piece.endArea; ++i) {
    const AreaRecord& area = *file.areas[i];
    std::string_view name = WrittenAreaName(area, file.groupLetterMode);
    if (HasDot(name)) {
      findings.Add(area.tag,
                   "area name " + Quoted(name) +
                       " holds a \".\", the BBS takes it for a division and "
                       "an area",
                   FindingWeight::kTaken);
    }
    CheckTabOrQuote(findings, area.tag, "area name", name, kListedWithIt,
                    FindingWeight::kTaken);
    CheckSharedName(file, check, piece, i, findings);
    CheckAreaPath(findings, area.tag, area.path);
  }
}

// What the fork reads of an areas.toml before its areas: the kept tables
// and our divisions.
void CheckAreasTomlHead(const WrittenFile& file, const KeptTables& kept,
                        Findings& findings) {
  // Every division the fork will find, to tell where the kept areas go.
  std::unordered_set<std::string> keys;
  for (const std::string& key : kept.divisionKeys) {
    keys.insert(UpperCaseText(key));
  }
  for (const WrittenDivision& division : file.divisions) {
    keys.insert(UpperCaseText(division.group->description));
  }

  // Then the file in its order: kept divisions and areas, then ours.
  std::unordered_set<std::string> seen;
  auto checkKey = [&](std::string_view subject, std::string_view key) {
    if (!seen.insert(UpperCaseText(key)).second) {
      findings.Add(subject,
                   "division key " + Quoted(key) +
                       " stands twice in the file, the BBS lists its areas "
                       "in each",
                   FindingWeight::kTaken);
    }
  };
  for (const std::string& key : kept.divisionKeys) checkKey(key, key);
  for (const KeptAreaRecord& area : kept.areas) {
    if (!area.division.empty() &&
        !keys.contains(UpperCaseText(area.division))) {
      findings.Add(area.tag,
                   "division " + Quoted(area.division) +
                       " is not in the file, the BBS drops the area",
                   FindingWeight::kNotTaken);
    }
    CheckAreaPath(findings, area.tag, area.path);
  }
  for (const WrittenDivision& division : file.divisions) {
    const GroupRecord& group = *division.group;
    if (group.description.empty()) {
      findings.Add(group.flag,
                   "no group description, the BBS lists the division's "
                   "areas twice",
                   FindingWeight::kTaken);
    } else if (HasDot(group.description)) {
      findings.Add(group.flag,
                   "division key " + Quoted(group.description) +
                       " holds a \".\", the fork's editor takes it for a "
                       "division inside another",
                   FindingWeight::kTaken);
    }
    CheckTabOrQuote(findings, group.flag, "division name", group.description,
                    kListedWithIt, FindingWeight::kTaken);
    checkKey(group.flag, group.description);
  }
}

void CheckAreasTomlEnd(const WrittenFile& file, const KeptTables& kept,
                       std::string_view path, Findings& findings) {
  if (file.areas.empty() && kept.areas.empty()) {
    findings.Add(path,
                 "no area in the file, the BBS starts without message areas",
                 FindingWeight::kTaken);
  }
}

}  // namespace tarvelo
