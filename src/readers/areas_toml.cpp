/*
 * Sorts an existing TOML text into the tables that stay and those that a new list takes over.
 * ReadKeptAreasToml classifies the lines, gives each header the comments above it, then copies the
 * preamble and the kept tables in file order. ClassifyLine and TableValue supply the names and
 * values on which it decides. The classified lines are views into the text read, which must
 * therefore outlive the call. A line that cannot be classified ends the reading at once.
 */
#include "readers/areas_toml.h"

#include <unordered_set>
#include <utility>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

enum class LineKind { kNothing, kComment, kHeader, kKeyValue, kBad };

struct TomlLine {
  std::string_view raw;  // with its line end, if it has one
  LineKind kind = LineKind::kNothing;
  std::string_view name;   // a header's table name, or a key
  std::string_view value;  // a key's value text
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The line without its comment: "#" outside a double-quoted string.
std::string_view StripComment(std::string_view line) {
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inString) {
      // In "a\"#b" the escaped quote does not end the string, so the "#" behind it stays part of
      // the value.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '#') {
      return line.substr(0, i);
    }
  }
  return line;
}

TomlLine ClassifyLine(std::string_view raw) {
  TomlLine line;
  line.raw = raw;
  std::string_view text = Trim(StripComment(raw));
  if (text.empty()) {
    // Stripping empties both a blank line and a pure comment; the raw text tells them apart,
    // because a comment moves with its table while blank lines are trimmed.
    line.kind = Trim(raw).empty() ? LineKind::kNothing : LineKind::kComment;
    return line;
  }
  // Must be tested before the single bracket, which "[[area]]" begins with as well.
  if (text.starts_with("[[")) {
    if (text.size() < 4 || !text.ends_with("]]")) {
      line.kind = LineKind::kBad;
    } else {
      line.kind = LineKind::kHeader;
      line.name = Trim(text.substr(2, text.size() - 4));
    }
    return line;
  }
  if (text.front() == '[') {
    if (text.size() < 2 || text.back() != ']') {
      line.kind = LineKind::kBad;
    } else {
      line.kind = LineKind::kHeader;
      line.name = Trim(text.substr(1, text.size() - 2));
    }
    return line;
  }
  // The first "=" divides the line, so path = "a=b" keeps its second one in the value. An empty
  // value is accepted, an empty key is not.
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos ||
      Trim(text.substr(0, equals)).empty()) {
    line.kind = LineKind::kBad;
    return line;
  }
  line.kind = LineKind::kKeyValue;
  line.name = Trim(text.substr(0, equals));
  line.value = Trim(text.substr(equals + 1));
  return line;
}

bool IsBlankOrComment(const TomlLine& line) {
  return line.kind == LineKind::kNothing || line.kind == LineKind::kComment;
}

// The set holds upper-case copies, so whatever is looked up in it must go through UpperCaseText
// too.
std::unordered_set<std::string> FoldedSet(
    const std::vector<std::string_view>& texts) {
  std::unordered_set<std::string> set;
  for (std::string_view text : texts) set.insert(UpperCaseText(text));
  return set;
}

// The value of `key` in the table whose lines are [first, end): the
// last line with that key counts, as the fork lets a later line replace an
// earlier one.
std::string TableValue(const std::vector<TomlLine>& lines, std::size_t first,
                       std::size_t end, std::string_view key) {
  // Stays empty when the key is missing, which the caller cannot tell from an empty value.
  std::string value;
  for (std::size_t i = first; i < end; ++i) {
    if (lines[i].kind == LineKind::kKeyValue && lines[i].name == key) {
      value = TomlValueText(lines[i].value);
    }
  }
  return value;
}

bool IsOwnHeaderLine(const TomlLine& line) {
  return line.kind == LineKind::kComment &&
         Trim(line.raw).starts_with("# This list was created by TARVELO ");
}

// A last line without a line end gets one here, or the next table would run on behind it.
void AppendLine(std::string& out, std::string_view raw) {
  out.append(raw);
  if (raw.empty() || raw.back() != '\n') out += '\n';
}

}  // namespace

// An unquoted value comes back as it stands. A quoted one is decoded up to its closing quote, or
// to the end if there is none, and what follows the quote is ignored.
std::string TomlValueText(std::string_view value) {
  if (value.empty() || value.front() != '"') return std::string(value);
  std::string text;
  std::size_t at = 1;
  auto hexDigit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
           (c >= 'A' && c <= 'F');
  };
  auto hexValue = [](char c) {
    // Valid for characters that passed hexDigit: 'F' folds to 'f' and gives 5 + 10 = 15.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
  };
  while (at < value.size() && value[at] != '"') {
    char c = value[at++];
    if (c == '\\' && at < value.size()) {
      char e = value[at++];
      switch (e) {
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        case 't':
          c = '\t';
          break;
        case 'a':
          c = '\a';
          break;
        case 'b':
          c = '\b';
          break;
        case 'f':
          c = '\f';
          break;
        case 'x':
          // Both digits must be there: \x41 gives 4 * 16 + 1 = 65, an 'A'. Otherwise the x stands
          // for itself and the next characters are read as usual.
          if (at + 1 < value.size() && hexDigit(value[at]) &&
              hexDigit(value[at + 1])) {
            c = static_cast<char>(hexValue(value[at]) * 16 +
                                  hexValue(value[at + 1]));
            at += 2;
          } else {
            c = e;
          }
          break;
        default:
          c = e;
      }
    }
    text += c;
  }
  return text;
}

KeptTables ReadKeptAreasToml(std::string_view previous,
                             const std::vector<std::string_view>& ownedKeys,
                             const std::vector<std::string_view>& writtenTags) {
  KeptTables kept;
  std::vector<TomlLine> lines;
  std::vector<std::size_t> headers;
  for (std::size_t at = 0; at < previous.size();) {
    std::size_t end = previous.find('\n', at);
    end = end == std::string_view::npos ? previous.size() : end + 1;
    lines.push_back(ClassifyLine(previous.substr(at, end - at)));
    if (lines.back().kind == LineKind::kBad) {
      // The bad line is already in the list, so its size is the line's number counted from 1.
      // Nothing else has been filled in yet.
      kept.badLine = lines.size();
      return kept;
    }
    if (lines.back().kind == LineKind::kHeader)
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
      if (lines[i - 1].kind == LineKind::kComment) start = i - 1;
    }
    starts.push_back(start);
  }

  // Without a header the whole text is preamble.
  std::size_t preambleEnd = starts.empty() ? lines.size() : starts.front();
  std::size_t first = 0;
  while (first < preambleEnd && lines[first].kind == LineKind::kNothing)
    ++first;
  while (preambleEnd > first &&
         lines[preambleEnd - 1].kind == LineKind::kNothing) {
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
    // Ends where the next table's comments begin, not at its header.
    std::size_t end = t + 1 < headers.size() ? starts[t + 1] : lines.size();
    while (end > header + 1 && lines[end - 1].kind == LineKind::kNothing) --end;
    std::string_view name = lines[header].name;
    // The name alone does not tell "[area]" from "[[area]]". Just the double form is checked
    // against the new list; other tables are kept as they are.
    bool isArrayTable = Trim(StripComment(lines[header].raw)).starts_with("[[");
    bool keep = true;
    if (isArrayTable && name == "division") {
      std::string key = TableValue(lines, header + 1, end, "key");
      keep = !owned.contains(UpperCaseText(key));
      if (keep) kept.divisionKeys.push_back(key);
    } else if (isArrayTable && name == "area") {
      KeptAreaRecord area{TableValue(lines, header + 1, end, "tag"),
                          TableValue(lines, header + 1, end, "division"),
                          TableValue(lines, header + 1, end, "path")};
      // An area goes with its owned division even if its tag is not written again; in other
      // divisions the tag decides.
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
    if (!keep) continue;
    // Sets the table off by one blank line. Those at its end were cut above, so the gaps do not
    // grow when the result is read again.
    kept.text += '\n';
    for (std::size_t i = starts[t]; i < end; ++i)
      AppendLine(kept.text, lines[i].raw);
  }
  return kept;
}

}  // namespace tarvelo
