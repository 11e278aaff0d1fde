#ifndef TARVELO_MODEL_KEPT_TABLES_H_
#define TARVELO_MODEL_KEPT_TABLES_H_

// What a run keeps of the previous areas.toml of the BBS's next-generation
// fork: the sysop's own tables, as text to write again; the sysop's settings
// of the tables the program writes again; and what the fork will read in
// the kept tables (for the check of the written file, the change report and
// the areas that give way to the sysop's own).
//
// A table of the previous file is the program's when it stands in one of
// the program's divisions: those a group of the configuration names, and
// those the program marked when it wrote them on an earlier night. Every
// other table is the sysop's, and so is an [[area]] without a tag in one of
// the program's divisions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/ascii_case.h"

namespace tarvelo {

// A key that the program writes with the same value into every table of a
// kind: the sysop may set it in the fork's editor, and keeps what they set.
struct FixedKeyRecord {
  std::string_view key;
  std::string_view value;  // as the fork reads it (a number in digits)
  bool number;             // the fork reads it as a number, else as a string
};

// In the order in which the program writes them into an [[area]] and a
// [[division]].
inline constexpr FixedKeyRecord kAreaFixedKeys[] = {
    {"menu", "", false},          {"owner", "", false},
    {"attach_path", "", false},   {"barricade", "", false},
    {"color_support", "", false}, {"renum_max", "0", true},
    {"renum_days", "0", true}};
// "." is what the BBS takes for a division without a display file of its
// own (it shows the board's list of areas); an empty name it would try to
// show, and show nothing.
inline constexpr FixedKeyRecord kDivisionFixedKeys[] = {
    {"display_file", ".", false}, {"level", "0", true}};
// Every key that the program writes into a table of a kind, in the order in
// which it writes them (the fork's editor's order), with the place of each
// among the fixed keys, or -1 for a key it derives from its inputs.
struct WrittenKeyRecord {
  std::string_view key;
  int fixed;
};
inline constexpr WrittenKeyRecord kAreaWrittenKeys[] = {
    {"name", -1},       {"description", -1}, {"acs", -1},
    {"menu", 0},        {"division", -1},    {"tag", -1},
    {"path", -1},       {"owner", 1},        {"origin", -1},
    {"attach_path", 2}, {"barricade", 3},    {"color_support", 4},
    {"style", -1},      {"renum_max", 5},    {"renum_days", 6}};
inline constexpr WrittenKeyRecord kDivisionWrittenKeys[] = {
    {"name", -1}, {"key", -1},         {"description", -1},
    {"acs", -1},  {"display_file", 0}, {"level", 1}};

// The comment line the program writes above each of its divisions, by which
// it knows them again once no group names them. The fork's editor drops
// comments when it saves the file.
inline constexpr std::string_view kOwnDivisionMark =
    "# Division written by TARVELO; it goes when no group names it";

// The sysop's settings of one table that the program writes again.
struct KeptSettingsRecord {
  // The table's tag (an area) or key (a division), as the old file has it.
  std::string match;
  // By the place of the key among the fixed keys of its kind: the sysop's
  // value as the fork reads it (a number in decimal digits), or nothing
  // where the table holds the program's own value.
  std::vector<std::optional<std::string>> values;
  // The lines of the keys that the program does not write, each with its
  // line end, as they stand.
  std::string otherLines;
};

// Settings by the TagHash of their match; the first table of a match counts.
struct KeptSettingsTable {
  std::vector<KeptSettingsRecord> records;
  std::unordered_map<std::uint64_t, std::size_t> byMatch;
};

// The settings of the table `match` (in any case), or nullptr.
inline const KeptSettingsRecord* FindKeptSettings(
    const KeptSettingsTable& table, std::string_view match) {
  if (table.records.empty()) return nullptr;
  auto found = table.byMatch.find(TagHash(match));
  if (found == table.byMatch.end()) return nullptr;
  const KeptSettingsRecord& record = table.records[found->second];
  return EqualIgnoringCase(record.match, match) ? &record : nullptr;
}

// A kept [[area]] table, its values as the fork reads them.
struct KeptAreaRecord {
  std::string tag, division, path, name;
};

// What becomes of one [[division]] table of the previous file.
enum class KeptDivisionRule : std::uint8_t {
  // The sysop's, or the program's from an earlier night that holds the
  // sysop's areas.
  kKept,
  // The program's from an earlier night, holding none of the sysop's areas.
  kGone,
  // A group names it: replaced where the run writes it, else kept where it
  // holds the sysop's areas and gone where it holds none.
  kKeptUnlessWritten,
  kReplacedOrGone,
};

// A run of the previous file's text that may be written again: a table, or
// the lines ahead of the first one. It views that text.
struct KeptPiece {
  std::string_view text;
  bool division = false;  // a [[division]] table, kept by `rule`
  KeptDivisionRule rule = KeptDivisionRule::kKept;
  std::string key;  // a division's key, as the fork reads it
};

struct KeptTables {
  // The kept text, ready to follow the new file's header line: other lines
  // from before the first table, then each kept table after a blank line,
  // with the comments right above it and its own lines byte for byte. It
  // is put together by SettleKeptTables from `pieces`, once the run knows
  // which divisions it writes.
  std::string text;
  std::vector<KeptPiece> pieces;
  // The number (from 1) of the first line the fork's loader refuses (its
  // form, a value it does not read, or a value of the wrong kind), and why,
  // as the end of a sentence; 0 when it reads every line. The file is then
  // not read any further.
  std::size_t badLine = 0;
  std::string badProblem;
  std::vector<std::string> divisionKeys;  // of the kept [[division]] tables
  // The keys of the previous file's divisions that the new one holds no
  // more, in file order.
  std::vector<std::string> goneDivisionKeys;
  std::vector<KeptAreaRecord> areas;  // in file order
  // The sysop's areas that have a tag, by TagHash of the tag: the area that
  // the run would write with that tag gives way to the first of them.
  std::unordered_map<std::uint64_t, std::size_t> ownAreaByTag;
  KeptSettingsTable areaSettings;      // by tag
  KeptSettingsTable divisionSettings;  // by key
};

// The sysop's own area of the tag `tag` (in any case), or nullptr.
inline const KeptAreaRecord* FindOwnArea(const KeptTables& kept,
                                         std::string_view tag) {
  if (kept.ownAreaByTag.empty()) return nullptr;
  auto found = kept.ownAreaByTag.find(TagHash(tag));
  if (found == kept.ownAreaByTag.end()) return nullptr;
  const KeptAreaRecord& area = kept.areas[found->second];
  return EqualIgnoringCase(area.tag, tag) ? &area : nullptr;
}

}  // namespace tarvelo

#endif  // TARVELO_MODEL_KEPT_TABLES_H_
