#include "readers/last_night/areas_toml.h"

#include <unordered_set>
#include <utility>

#include "model/ascii_case.h"
#include "readers/last_night/toml_lines.h"
#include "readers/last_night/toml_values.h"

namespace tarvelo {
namespace {

bool IsBlankOrComment(const TomlLine& line) {
  return line.kind == TomlLineKind::kNothing ||
         line.kind == TomlLineKind::kComment;
}

std::unordered_set<std::string> FoldedSet(
    const std::vector<std::string_view>& texts) {
  std::unordered_set<std::string> set;
  for (std::string_view text : texts) set.insert(UpperCaseText(text));
  return set;
}

// The line of `key` in the table whose lines are [first, end), or end: the
// last line with that key counts, as the fork lets a later line replace an
// earlier one.
std::size_t KeyLine(const std::vector<TomlLine>& lines, std::size_t first,
                    std::size_t end, std::string_view key) {
  std::size_t found = end;
  for (std::size_t i = first; i < end; ++i) {
    if (lines[i].kind == TomlLineKind::kKeyValue && lines[i].name == key) {
      found = i;
    }
  }
  return found;
}

// The string values of one table that the merge reads. The fork refuses a
// file in which any of them is not a string: `badLine` (from 1) tells
// where.
struct TableStrings {
  const std::vector<TomlLine>& lines;
  std::size_t first, end;
  std::size_t badLine = 0;
  std::string badKey;

  std::string Value(std::string_view key) {
    std::size_t line = KeyLine(lines, first, end, key);
    if (line == end) return {};
    if (!IsTomlStringValue(lines[line].value)) {
      if (badLine == 0 || line + 1 < badLine) {
        badLine = line + 1;
        badKey = key;
      }
      return {};
    }
    return TomlValueText(lines[line].value);
  }

  // A value the merge does not read, as the fork reads a string; a value of
  // another kind as it stands.
  std::string Text(std::string_view key) const {
    std::size_t line = KeyLine(lines, first, end, key);
    if (line == end) return {};
    const std::string_view value = lines[line].value;
    return IsTomlStringValue(value) ? TomlValueText(value) : std::string(value);
  }
};

// The area's texts that the change report compares.
ReplacedAreaTexts AreaTexts(TableStrings& values) {
  ReplacedAreaTexts texts;
  texts.tag = values.Value("tag");
  texts.name = values.Value("name");
  texts.division = values.Value("division");
  texts.path = values.Value("path");
  texts.access = values.Text("acs");
  texts.description = values.Text("description");
  return texts;
}

std::uint64_t TextsHash(const ReplacedAreaTexts& texts) {
  return AreaTextPart(kNameText, texts.name) +
         AreaTextPart(kDivisionText, texts.division) +
         AreaTextPart(kAccessText, texts.access) +
         AreaTextPart(kDescriptionText, texts.description) +
         AreaTextPart(kPathText, texts.path);
}

bool IsOwnHeaderLine(const TomlLine& line) {
  return line.kind == TomlLineKind::kComment &&
         TrimTomlSpace(line.raw).starts_with(
             "# This list was created by TARVELO ");
}

void AppendLine(std::string& out, std::string_view raw) {
  out.append(raw);
  if (raw.empty() || raw.back() != '\n') out += '\n';
}

}  // namespace

KeptTables ReadKeptAreasToml(std::string_view previous,
                             const std::vector<std::string_view>& ownedKeys,
                             const std::vector<std::string_view>& writtenTags,
                             ReplacedAreaTable* replaced) {
  KeptTables kept;
  std::vector<TomlLine> lines;
  std::vector<std::size_t> headers;
  for (std::size_t at = 0; at < previous.size();) {
    std::size_t end = previous.find('\n', at);
    end = end == std::string_view::npos ? previous.size() : end + 1;
    lines.push_back(ClassifyTomlLine(previous.substr(at, end - at)));
    if (lines.back().kind == TomlLineKind::kBad) {
      kept.badLine = lines.size();
      kept.badProblem = lines.back().problem;
      return kept;
    }
    if (lines.back().kind == TomlLineKind::kHeader)
      headers.push_back(lines.size() - 1);
    at = end;
  }

  // A table starts with the comments right above its header (blank lines
  // may stand between them), so that they stay or go with it.
  std::vector<std::size_t> starts;
  for (std::size_t header : headers) {
    std::size_t start = header;
    for (std::size_t i = header; i > 0 && IsBlankOrComment(lines[i - 1]) &&
                                 !IsOwnHeaderLine(lines[i - 1]);
         --i) {
      if (lines[i - 1].kind == TomlLineKind::kComment) start = i - 1;
    }
    starts.push_back(start);
  }

  std::size_t preambleEnd = starts.empty() ? lines.size() : starts.front();
  std::size_t first = 0;
  while (first < preambleEnd && lines[first].kind == TomlLineKind::kNothing)
    ++first;
  while (preambleEnd > first &&
         lines[preambleEnd - 1].kind == TomlLineKind::kNothing) {
    --preambleEnd;
  }
  for (std::size_t i = first; i < preambleEnd; ++i) {
    if (!IsOwnHeaderLine(lines[i])) AppendLine(kept.text, lines[i].raw);
  }

  const std::unordered_set<std::string> owned = FoldedSet(ownedKeys);
  std::unordered_set<std::string> written;
  bool writtenKnown = false;
  for (std::size_t t = 0; t < headers.size(); ++t) {
    std::size_t header = headers[t];
    std::size_t end = t + 1 < headers.size() ? starts[t + 1] : lines.size();
    while (end > header + 1 && lines[end - 1].kind == TomlLineKind::kNothing)
      --end;
    std::string_view name = lines[header].name;
    bool isArrayTable = lines[header].arrayTable;
    bool keep = true;
    TableStrings values{lines, header + 1, end, 0, {}};
    if (isArrayTable && name == "division") {
      std::string key = values.Value("key");
      keep = !owned.contains(UpperCaseText(key));
      if (keep) kept.divisionKeys.push_back(key);
    } else if (isArrayTable && name == "area") {
      // The fork refuses a name that is no string.
      ReplacedAreaTexts texts = AreaTexts(values);
      if (replaced) {
        ++replaced->areaCount;
        if (replaced->listed) {
          const auto at = static_cast<std::size_t>(lines[header].raw.data() -
                                                   previous.data());
          replaced->areas.push_back(
              {TagHash(texts.tag), static_cast<std::uint32_t>(TextsHash(texts)),
               static_cast<std::uint32_t>(
                   previous.size() > kNarrowPlaces ? 0 : at)});
          if (previous.size() > kNarrowPlaces) {
            replaced->widePlaces.push_back(at);
          }
        }
      }
      KeptAreaRecord area{std::move(texts.tag), std::move(texts.division),
                          std::move(texts.path)};
      if (owned.contains(UpperCaseText(area.division))) {
        keep = false;
      } else {
        // Built on the first area that needs it: most files hold none.
        if (!writtenKnown) {
          written = FoldedSet(writtenTags);
          writtenKnown = true;
        }
        keep = !written.contains(UpperCaseText(area.tag));
      }
      if (keep) kept.areas.push_back(std::move(area));
    }
    if (values.badLine != 0) {
      KeptTables refused;
      refused.badLine = values.badLine;
      refused.badProblem = "the BBS reads " + values.badKey +
                           " only as a string in double quotes";
      return refused;
    }
    if (!keep) continue;
    kept.text += '\n';
    for (std::size_t i = starts[t]; i < end; ++i)
      AppendLine(kept.text, lines[i].raw);
  }
  return kept;
}

ReplacedAreaTexts AreasTomlAreaTexts(std::string_view previous,
                                     std::size_t at) {
  std::vector<TomlLine> lines;
  for (std::size_t pos = at; pos < previous.size();) {
    std::size_t end = previous.find('\n', pos);
    end = end == std::string_view::npos ? previous.size() : end + 1;
    lines.push_back(ClassifyTomlLine(previous.substr(pos, end - pos)));
    if (lines.size() > 1 && lines.back().kind == TomlLineKind::kHeader) break;
    pos = end;
  }
  TableStrings values{lines, 1, lines.size(), 0, {}};
  return AreaTexts(values);
}

}  // namespace tarvelo
