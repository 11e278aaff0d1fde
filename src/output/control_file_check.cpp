#include "output/control_file_check.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/ascii_case.h"
#include "model/byte_scan.h"
#include "output/area_path_facts.h"
#include "output/area_texts.h"
#include "output/compiler_paths.h"
#include "output/control_file_values.h"
#include "platform/build_profile.h"

namespace tarvelo {
namespace {

// The longest area block line the compiler reads whole, without its line
// end, and the prefixes in front of the values.
constexpr std::size_t kBlockLineMax = 119;
constexpr std::size_t kValuePrefix = 18;  // "        Desc      "
constexpr std::size_t kStylePrefix =
    34;  // "        Style     Squish Echo Pub "
constexpr std::size_t kDivisionLineMax = 254;
constexpr std::string_view kDivisionBegin = "MsgDivisionBegin ";

// The style words of the BBS's compiler, compared without regard to case.
constexpr std::string_view kStyleWords[] = {
    "Pvt",        "Private", "Pub",    "Public", "ReadOnly",  "HiBit",
    "HighBit",    "Net",     "Matrix", "Echo",   "EchoMail",  "Conf",
    "Conference", "Loc",     "Local",  "Anon",   "Anonymous", "NoNameKludge",
    "RealName",   "Alias",   "Audit",  "Hidden", "Attach",    "NoMailCheck",
    "Squish",     "*.MSG",   "SDM"};

// The style words that the compiler takes for Squish areas alone: it drops
// them, with an error, from a *.MSG area.
constexpr std::string_view kSquishOnlyStyleWords[] = {"Audit", "Attach"};

// The words of `extraStyle` that the compiler drops from a *.MSG area.
std::vector<std::string_view> SquishOnlyWords(std::string_view extraStyle) {
  std::vector<std::string_view> found;
  for (std::string_view word : BlankSeparatedWords(extraStyle)) {
    for (std::string_view only : kSquishOnlyStyleWords) {
      if (EqualIgnoringCase(word, only)) found.push_back(word);
    }
  }
  return found;
}

bool IsStyleWord(std::string_view word) {
  for (std::string_view known : kStyleWords) {
    if (EqualIgnoringCase(word, known)) return true;
  }
  return false;
}

bool StartsWithDigit(std::string_view word) {
  return !word.empty() && word[0] >= '0' && word[0] <= '9';
}

// An area block line of `lineLength` characters that holds `what`.
void CheckLineLength(Findings& findings, std::string_view subject,
                     std::string_view what, std::size_t lineLength) {
  if (lineLength > kBlockLineMax) {
    findings.Add(subject,
                 std::string(what) + " longer than " +
                     std::to_string(kBlockLineMax - kValuePrefix) +
                     " characters, the BBS compiler rejects the line",
                 FindingWeight::kNotTaken);
  }
}

constexpr std::string_view kMisreads = "the BBS compiler misreads it";

// Whether `name` holds a byte that the checks of an area name look for: a
// ".", a tab, a double quote or a control character.
bool HoldsNameStop(std::string_view name) {
  for (char c : name) {
    if (c == '.' || c == '\t' || c == '"' || IsControlByte(c)) return true;
  }
  return false;
}

// The length of the area's ACS text (AreaAccessText), without joining it.
std::size_t AccessLength(const AreaRecord& area, const GroupRecord& group) {
  if (area.access.empty()) return group.groupAccess.size();
  if (area.access[0] != '/') return area.access.size();
  return std::min(group.groupAccess.size() + area.access.size(), kAreaTextMax);
}

// What the build's compiler and a division's group decide for every area
// of a piece.
struct PieceRules {
  bool ctrlZEndsFile;
  // The paths the compiler of the BBS's Unix ports crashes on are told.
  bool unixPortPaths;
  // The words of the group's EXTRASTYLE that the compiler takes for Squish
  // areas alone.
  std::vector<std::string_view> squishOnly;
  // The base the group's EXTRASTYLE gives every area, where it names one.
  std::optional<MessageBase> styleBase;
};

// What the group of a division gives every line of it.
void CheckControlDivision(Findings& findings, const GroupRecord& group,
                          const PieceRules& rules) {
  std::string_view flag = group.flag;
  // "MsgDivisionBegin <description> <access> . <description>"
  const std::size_t lineLength = kDivisionBegin.size() +
                                 2 * group.description.size() +
                                 group.divisionAccess.size() + 4;
  std::string_view name = ControlFileDivisionName(group);
  if (HasDot(name)) {
    findings.Add(flag,
                 "division name " + Quoted(name) +
                     " holds a \".\", the BBS compiler rejects it",
                 FindingWeight::kNotTaken);
  }
  CheckTabOrQuote(findings, flag, "division name", group.description, kMisreads,
                  FindingWeight::kTaken);
  const char* wrongWords =
      ", the BBS compiler takes the division's name and access from the "
      "wrong words";
  if (group.description.empty()) {
    findings.Add(flag, std::string("no group description") + wrongWords,
                 FindingWeight::kTaken);
  } else if (group.description.find(' ') != std::string::npos) {
    findings.Add(flag,
                 "group description " + Quoted(group.description) +
                     " holds a blank" + wrongWords,
                 FindingWeight::kTaken);
  }
  if (group.divisionAccess.empty()) {
    findings.Add(flag, std::string("no division access") + wrongWords,
                 FindingWeight::kTaken);
  } else if (group.divisionAccess.find(' ') != std::string::npos) {
    findings.Add(flag,
                 "division access " + Quoted(group.divisionAccess) +
                     " holds a blank" + wrongWords,
                 FindingWeight::kTaken);
  }
  if (lineLength > kDivisionLineMax) {
    findings.Add(flag,
                 "MsgDivisionBegin line longer than " +
                     std::to_string(kDivisionLineMax) +
                     " characters, the BBS compiler cuts it",
                 FindingWeight::kTaken);
  }
  const bool ctrlZ = rules.ctrlZEndsFile;
  // The compiler cuts no line outside an area's block at a ";" or "%".
  AddControlByteFindings(findings, flag, "group description", group.description,
                         "the MsgDivisionBegin line", ctrlZ);
  AddControlByteFindings(findings, flag, "division access",
                         group.divisionAccess, "the MsgDivisionBegin line",
                         ctrlZ);
  CheckValueBytes(findings, flag, "group access", group.groupAccess,
                  "the ACS lines", ctrlZ);
  CheckValueBytes(findings, flag, "origin", group.origin, "the Origin lines",
                  ctrlZ);
  if (kStylePrefix + group.extraStyle.size() > kBlockLineMax) {
    findings.Add(flag,
                 "EXTRASTYLE longer than " +
                     std::to_string(kBlockLineMax - kStylePrefix) +
                     " characters, the BBS compiler rejects the Style lines",
                 FindingWeight::kNotTaken);
  }
  CheckValueBytes(findings, flag, "EXTRASTYLE", group.extraStyle,
                  "the Style lines", ctrlZ);
  for (std::string_view word : BlankSeparatedWords(group.extraStyle)) {
    if (!IsStyleWord(word)) {
      findings.Add(flag,
                   "EXTRASTYLE word " + Quoted(word) +
                       " is unknown to the BBS compiler, it rejects the "
                       "Style lines",
                   FindingWeight::kNotTaken);
    }
  }
}

void CheckControlArea(Findings& findings, const WrittenFile& file,
                      const WrittenCheck& check, const WrittenPiece& piece,
                      std::size_t index, const PieceRules& rules) {
  const GroupRecord& group = *file.divisions[piece.division].group;
  const AreaRecord& area = *file.areas[index];
  std::string_view tag = area.tag;
  std::string_view name = WrittenAreaName(area, file.groupLetterMode);
  const bool ctrlZ = rules.ctrlZEndsFile;
  // A name is a group word and a number: most hold nothing to tell.
  const bool nameStops = HoldsNameStop(name);
  if (nameStops) {
    if (HasDot(name)) {
      findings.Add(tag,
                   "area name " + Quoted(name) +
                       " holds a \".\", the BBS compiler rejects it",
                   FindingWeight::kNotTaken);
    }
    CheckTabOrQuote(findings, tag, "area name", name, kMisreads,
                    FindingWeight::kTaken);
  }
  CheckSharedName(file, check, piece, index, findings);
  if (nameStops) {
    AddControlByteFindings(findings, tag, "area name", name, "the Msgarea line",
                           ctrlZ);
  }
  // The group's part of the ACS line is checked once, at its division.
  CheckLineLength(findings, tag, "ACS",
                  kValuePrefix + AccessLength(area, group));
  CheckValueBytes(findings, tag, "ACS", area.access, "the line", ctrlZ);
  CheckLineLength(findings, tag, "description",
                  kValuePrefix + area.description.size());
  CheckValueBytes(findings, tag, "description", area.description, "the line",
                  ctrlZ);
  CheckLineLength(findings, tag, "path", kValuePrefix + area.path.size());
  const MessageBase base = rules.styleBase.value_or(area.base);
  if (!PathSurelyClean(area, base, rules.unixPortPaths)) {
    const bool pathStops =
        CheckValueBytes(findings, tag, "path", area.path, "the line", ctrlZ);
    if (rules.unixPortPaths && !SurelyTaken(area.path, base)) {
      CheckUnixPortPath(findings, tag, area.path, base, pathStops);
    }
  }

  // The line reads "<address> <address> <origin>": the compiler wants an
  // address in its first two words.
  if (area.address.empty()) {
    findings.Add(tag,
                 "no address for the Origin line (no MAINADDRESS, ADDRESS or "
                 "-p), the BBS compiler rejects it",
                 FindingWeight::kNotTaken);
  } else if (area.address.find(' ') != std::string_view::npos ||
             !StartsWithDigit(area.address)) {
    findings.Add(tag,
                 "origin address " + Quoted(area.address) +
                     " is no network address, the BBS compiler rejects the "
                     "line",
                 FindingWeight::kNotTaken);
  }
  std::size_t originLine =
      kValuePrefix + 2 * area.address.size() + 2 + group.origin.size();
  if (originLine > kBlockLineMax) {
    findings.Add(tag,
                 "Origin line longer than " + std::to_string(kBlockLineMax) +
                     " characters, the BBS compiler rejects the line",
                 FindingWeight::kNotTaken);
  }
  CheckValueBytes(findings, tag, "address", area.address, "the Origin line",
                  ctrlZ);
  CheckLineLength(findings, tag, "tag", kValuePrefix + area.tag.size());
  CheckValueBytes(findings, tag, "tag", area.tag, "the line", ctrlZ);
  if (base == MessageBase::kMsg) {
    for (std::string_view word : rules.squishOnly) {
      findings.Add(tag,
                   "EXTRASTYLE word " + Quoted(word) +
                       " is for Squish areas alone, the BBS compiler drops it "
                       "from this *.MSG area",
                   FindingWeight::kTaken);
    }
  }
}

}  // namespace

std::string_view ControlFileDivisionName(const GroupRecord& group) {
  // The line's words: the description's, the access's, ".", and the
  // description's once more; the compiler names the division by the first,
  // as the reader of the replaced file does.
  for (std::string_view text : {std::string_view(group.description),
                                std::string_view(group.divisionAccess)}) {
    std::string_view word = ControlFileWordReadBack(text);
    if (!word.empty()) return word;
  }
  return ".";
}

void CheckControlFilePiece(const WrittenFile& file, const WrittenCheck& check,
                           const WrittenPiece& piece, Findings& findings) {
  const GroupRecord& group = *file.divisions[piece.division].group;
  const BuildProfile& build = ThisBuild();
  const PieceRules rules{
      build.controlFileEndsAtCtrlZ, build.checksUnixPortPaths,
      SquishOnlyWords(group.extraStyle), StyleMessageBase(group.extraStyle)};
  if (piece.opensDivision) {
    CheckControlDivision(findings, group, rules);
  }
  for (std::size_t i = piece.firstArea; i < piece.endArea; ++i) {
    CheckControlArea(findings, file, check, piece, i, rules);
  }
}

}  // namespace tarvelo
