#include "readers/last_night/areas_toml.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

#include "model/ascii_case.h"
#include "readers/last_night/kept_settings.h"
#include "readers/last_night/toml_lines.h"
#include "readers/last_night/toml_tables.h"
#include "readers/last_night/toml_values.h"

namespace tarvelo {
namespace {

// The string values of one table that the merge reads, each the last line
// of its key. The fork refuses a file in which any of them is not a string:
// `badLine` (from 1) tells where, `badKey` which.
template <std::size_t N>
struct TableStrings {
  std::array<std::string_view, N> values;
  std::array<std::string, N> scratch;
  std::size_t badLine = 0;
  std::string_view badKey;

  TableStrings(const TomlTable& table,
               const std::array<std::string_view, N>& keys) {
    std::array<const TomlLine*, N> found{};
    std::array<std::size_t, N> numbers{};
    for (std::size_t i = 0; i < table.lines.size(); ++i) {
      const TomlLine& line = table.lines[i];
      if (line.kind != TomlLineKind::kKeyValue) continue;
      for (std::size_t k = 0; k < N; ++k) {
        if (line.name == keys[k]) {
          found[k] = &line;
          numbers[k] = table.headerLine + 1 + i;
        }
      }
    }
    for (std::size_t k = 0; k < N; ++k) {
      if (!found[k]) continue;
      if (!IsTomlStringValue(found[k]->value)) {
        if (badLine == 0 || numbers[k] < badLine) {
          badLine = numbers[k];
          badKey = keys[k];
        }
        continue;
      }
      values[k] = TomlValueView(found[k]->value, scratch[k]);
    }
  }
};

constexpr std::array<std::string_view, 4> kAreaStringKeys = {"tag", "division",
                                                             "path", "name"};
constexpr std::array<std::string_view, 1> kDivisionStringKeys = {"key"};

// A value the merge does not read, as the fork reads a string; a value of
// another kind as it stands.
std::string TableText(const TomlTable& table, std::string_view key) {
  const TomlLine* line = FindTomlKey(table, key);
  if (!line) return {};
  return IsTomlStringValue(line->value) ? TomlValueText(line->value)
                                        : std::string(line->value);
}

// The area's texts that the change report compares.
ReplacedAreaTexts AreaTexts(const TableStrings<4>& values,
                            const TomlTable& table) {
  ReplacedAreaTexts texts;
  texts.tag = values.values[0];
  texts.division = values.values[1];
  texts.path = values.values[2];
  texts.name = values.values[3];
  texts.access = TableText(table, "acs");
  texts.description = TableText(table, "description");
  return texts;
}

std::uint64_t TextsHash(const ReplacedAreaTexts& texts) {
  return AreaTextPart(kNameText, texts.name) +
         AreaTextPart(kDivisionText, texts.division) +
         AreaTextPart(kAccessText, texts.access) +
         AreaTextPart(kDescriptionText, texts.description) +
         AreaTextPart(kPathText, texts.path);
}

// Whether a division key is one of the configuration's groups'.
struct OwnedKeys {
  const std::vector<std::string_view>& keys;
  // Areas stand together by division: the last answer is asked again.
  std::string lastKey;
  bool lastOwned = false;
  bool asked = false;

  bool Contains(std::string_view key) {
    if (asked && key == lastKey) return lastOwned;
    asked = true;
    lastKey = key;
    lastOwned = std::any_of(keys.begin(), keys.end(), [&](std::string_view k) {
      return EqualIgnoringCase(k, key);
    });
    return lastOwned;
  }
};

// An [[area]] table that may be kept, until it is known whether its
// division is the program's.
struct AreaFacts {
  std::size_t piece;
  KeptAreaRecord area;
  bool settled;  // whether its division is known to be the program's or not
  bool dropped = false;
  // Of a table with a tag whose division is not settled, in case it is the
  // program's.
  std::size_t order = 0;
  std::optional<KeptSettingsRecord> settings;
};

// A [[division]] table of the file.
struct DivisionFacts {
  std::size_t piece;
  bool owned;   // a group of the configuration names it
  bool marked;  // it carries the program's mark
};

// The sysop's settings of one of the program's tables, with the place of
// the table in the file: the first table of a tag counts.
struct SettingsFacts {
  std::size_t order;
  KeptSettingsRecord settings;
};

bool CarriesOwnMark(std::string_view comments) {
  for (std::size_t at = 0; at < comments.size();) {
    std::size_t end = comments.find('\n', at);
    end = end == std::string_view::npos ? comments.size() : end + 1;
    if (TrimTomlSpace(comments.substr(at, end - at))
            .starts_with(kOwnDivisionMark)) {
      return true;
    }
    at = end;
  }
  return false;
}

void AppendLine(std::string& out, std::string_view raw) {
  out.append(raw);
  if (raw.empty() || raw.back() != '\n') out += '\n';
}

void FillSettingsTable(std::vector<SettingsFacts>& facts,
                       KeptSettingsTable& table) {
  std::stable_sort(facts.begin(), facts.end(),
                   [](const SettingsFacts& a, const SettingsFacts& b) {
                     return a.order < b.order;
                   });
  for (SettingsFacts& fact : facts) {
    if (table.byMatch
            .emplace(TagHash(fact.settings.match), table.records.size())
            .second) {
      table.records.push_back(std::move(fact.settings));
    }
  }
}

}  // namespace

KeptTables ReadKeptAreasToml(std::string_view previous,
                             const std::vector<std::string_view>& ownedKeys,
                             ReplacedAreaTable* replaced) {
  KeptTables kept;
  OwnedKeys owned{ownedKeys, {}, false, false};
  std::vector<AreaFacts> areas;
  std::vector<DivisionFacts> divisions;
  std::vector<SettingsFacts> areaSettings;
  std::vector<SettingsFacts> divisionSettings;
  // The keys (folded) of the program's divisions that hold a kept area.
  std::unordered_set<std::string> holdingKept;
  std::size_t typeBadLine = 0;
  std::string_view typeBadKey;
  std::size_t order = 0;

  auto keepPiece = [&](const TomlTable& table) {
    kept.pieces.push_back({table.text, false, KeptDivisionRule::kKept, {}});
    return kept.pieces.size() - 1;
  };
  auto onTable = [&](const TomlTable& table) {
    ++order;
    const std::string_view name = table.header.name;
    const bool isArrayTable = table.header.arrayTable;
    if (isArrayTable && name == "division") {
      TableStrings<1> values(table, kDivisionStringKeys);
      if (values.badLine != 0 && typeBadLine == 0) {
        typeBadLine = values.badLine;
        typeBadKey = values.badKey;
      }
      const std::string_view key = values.values[0];
      const std::size_t commentsAt =
          static_cast<std::size_t>(table.text.data() - previous.data());
      const bool isOwned = owned.Contains(key);
      divisions.push_back({kept.pieces.size(), isOwned,
                           CarriesOwnMark(previous.substr(
                               commentsAt, table.headerAt - commentsAt))});
      kept.pieces.push_back(
          {table.text, true, KeptDivisionRule::kKept, std::string(key)});
      if (isOwned) {
        if (std::optional<KeptSettingsRecord> settings = ReadKeptSettings(
                table, key, kDivisionWrittenKeys, kDivisionFixedKeys)) {
          divisionSettings.push_back({order, std::move(*settings)});
        }
      }
    } else if (isArrayTable && name == "area") {
      TableStrings<4> values(table, kAreaStringKeys);
      if (values.badLine != 0 && typeBadLine == 0) {
        typeBadLine = values.badLine;
        typeBadKey = values.badKey;
      }
      const std::string_view tag = values.values[0];
      const std::string_view division = values.values[1];
      if (replaced) {
        ++replaced->areaCount;
        if (replaced->listed) {
          const std::size_t at = table.headerAt;
          const bool wide = previous.size() > kNarrowPlaces;
          replaced->areas.push_back(
              {TagHash(tag),
               static_cast<std::uint32_t>(TextsHash(AreaTexts(values, table))),
               static_cast<std::uint32_t>(wide ? 0 : at)});
          if (wide) replaced->widePlaces.push_back(at);
        }
      }
      const bool inOwned = !division.empty() && owned.Contains(division);
      if (inOwned && !tag.empty()) {
        // One of the program's areas: the run writes it anew.
        if (std::optional<KeptSettingsRecord> settings = ReadKeptSettings(
                table, tag, kAreaWrittenKeys, kAreaFixedKeys)) {
          areaSettings.push_back({order, std::move(*settings)});
        }
        return;
      }
      if (inOwned) holdingKept.insert(UpperCaseText(division));
      // Outside the groups' divisions, an area is the sysop's unless its
      // division is one the program marked: that is known at the end.
      const bool settled = inOwned || division.empty();
      areas.push_back(
          {keepPiece(table),
           {std::string(tag), std::string(division),
            std::string(values.values[2]), std::string(values.values[3])},
           settled,
           false,
           0,
           std::nullopt});
      if (!settled && !tag.empty()) {
        areas.back().order = order;
        areas.back().settings =
            ReadKeptSettings(table, tag, kAreaWrittenKeys, kAreaFixedKeys);
      }
    } else {
      keepPiece(table);
    }
  };

  std::string_view problem;
  kept.badLine = WalkTomlTables(
      previous, [&](std::string_view line) { AppendLine(kept.text, line); },
      onTable, problem);
  if (kept.badLine != 0 || typeBadLine != 0) {
    KeptTables refused;
    if (kept.badLine != 0) {
      refused.badLine = kept.badLine;
      refused.badProblem = problem;
    } else {
      refused.badLine = typeBadLine;
      refused.badProblem = "the BBS reads " + std::string(typeBadKey) +
                           " only as a string in double quotes";
    }
    return refused;
  }

  // The divisions the program wrote on an earlier night that no group names
  // now: their areas with a tag are the program's too.
  std::unordered_set<std::string> marked;
  for (const DivisionFacts& division : divisions) {
    if (division.marked && !division.owned) {
      marked.insert(UpperCaseText(kept.pieces[division.piece].key));
    }
  }
  for (AreaFacts& facts : areas) {
    if (facts.settled) continue;
    const std::string division = UpperCaseText(facts.area.division);
    if (!marked.contains(division)) continue;
    if (facts.area.tag.empty()) {
      holdingKept.insert(division);
      continue;
    }
    facts.dropped = true;
    kept.pieces[facts.piece].text = {};
    if (facts.settings) {
      areaSettings.push_back({facts.order, std::move(*facts.settings)});
    }
  }
  for (AreaFacts& facts : areas) {
    if (facts.dropped) continue;
    if (!facts.area.tag.empty()) {
      kept.ownAreaByTag.emplace(TagHash(facts.area.tag), kept.areas.size());
    }
    kept.areas.push_back(std::move(facts.area));
  }
  for (const DivisionFacts& division : divisions) {
    KeptPiece& piece = kept.pieces[division.piece];
    const bool holds = holdingKept.contains(UpperCaseText(piece.key));
    if (division.owned) {
      piece.rule = holds ? KeptDivisionRule::kKeptUnlessWritten
                         : KeptDivisionRule::kReplacedOrGone;
    } else if (division.marked) {
      piece.rule = holds ? KeptDivisionRule::kKept : KeptDivisionRule::kGone;
    }
  }
  FillSettingsTable(areaSettings, kept.areaSettings);
  FillSettingsTable(divisionSettings, kept.divisionSettings);
  return kept;
}

void SettleKeptTables(KeptTables& kept,
                      const std::vector<std::string_view>& writtenKeys) {
  auto written = [&](std::string_view key) {
    return std::any_of(
        writtenKeys.begin(), writtenKeys.end(),
        [&](std::string_view k) { return EqualIgnoringCase(k, key); });
  };
  for (KeptPiece& piece : kept.pieces) {
    if (piece.text.empty()) continue;
    if (piece.division) {
      bool keep = true;
      switch (piece.rule) {
        case KeptDivisionRule::kKept:
          break;
        case KeptDivisionRule::kGone:
          keep = false;
          kept.goneDivisionKeys.push_back(piece.key);
          break;
        case KeptDivisionRule::kKeptUnlessWritten:
          keep = !written(piece.key);
          break;
        case KeptDivisionRule::kReplacedOrGone:
          keep = false;
          if (!written(piece.key)) kept.goneDivisionKeys.push_back(piece.key);
          break;
      }
      if (!keep) continue;
      kept.divisionKeys.push_back(piece.key);
    }
    kept.text += '\n';
    AppendLine(kept.text, piece.text);
  }
  kept.pieces.clear();
}

ReplacedAreaTexts AreasTomlAreaTexts(std::string_view previous,
                                     std::size_t at) {
  TomlTable table;
  table.headerAt = at;
  table.headerLine = 1;
  for (std::size_t pos = at; pos < previous.size();) {
    std::size_t end = previous.find('\n', pos);
    end = end == std::string_view::npos ? previous.size() : end + 1;
    TomlLine line = ClassifyTomlLine(previous.substr(pos, end - pos));
    if (pos != at && line.kind == TomlLineKind::kHeader) break;
    if (pos != at) table.lines.push_back(line);
    pos = end;
  }
  return AreaTexts(TableStrings<4>(table, kAreaStringKeys), table);
}

}  // namespace tarvelo
