#include "readers/last_night/last_night_names.h"

#include <cstring>
#include <string>

#include "model/ascii_case.h"
#include "readers/last_night/toml_lines.h"
#include "readers/last_night/toml_values.h"

namespace tarvelo {
namespace {

bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view NextWord(const char*& at, const char* end) {
  while (at < end && IsWordBlank(*at)) ++at;
  const char* start = at;
  while (at < end && !IsWordBlank(*at)) ++at;
  return {start, static_cast<std::size_t>(at - start)};
}

}  // namespace

void VisitControlFileNames(std::string_view text,
                           const LastNightNameVisit& visit) {
  text = text.substr(0, text.find('\x1a'));
  std::string_view division;
  std::string_view name;
  std::string_view tag;
  bool inArea = false;
  auto finishArea = [&] {
    if (inArea) visit(division, name, tag);
    inArea = false;
  };
  const char* end = text.data() + text.size();
  for (const char* line = text.data(); line < end;) {
    const char* lineEnd = static_cast<const char*>(
        std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
    if (!lineEnd) lineEnd = end;
    const char* at = line;
    const std::string_view keyword = NextWord(at, lineEnd);
    if (EqualIgnoringCase(keyword, "Msgarea")) {
      finishArea();
      inArea = true;
      name = NextWord(at, lineEnd);
      tag = {};
    } else if (EqualIgnoringCase(keyword, "Tag")) {
      if (inArea) tag = NextWord(at, lineEnd);
    } else if (EqualIgnoringCase(keyword, "MsgDivisionBegin")) {
      finishArea();
      division = NextWord(at, lineEnd);
    } else if (EqualIgnoringCase(keyword, "MsgDivisionEnd")) {
      finishArea();
      division = {};
    }
    line = lineEnd == end ? end : lineEnd + 1;
  }
  finishArea();
}

void VisitAreasTomlNames(std::string_view text,
                         const LastNightNameVisit& visit) {
  bool inArea = false;
  std::string division;
  std::string name;
  std::string tag;
  auto finishArea = [&] {
    if (inArea) visit(division, name, tag);
    inArea = false;
  };
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == std::string_view::npos ? text.size() : end + 1;
    const TomlLine line = ClassifyTomlLine(text.substr(at, end - at));
    at = end;
    if (line.kind == TomlLineKind::kHeader) {
      finishArea();
      inArea = line.arrayTable && line.name == "area";
      division.clear();
      name.clear();
      tag.clear();
    } else if (inArea && line.kind == TomlLineKind::kKeyValue) {
      std::string* field = line.name == "division" ? &division
                           : line.name == "name"   ? &name
                           : line.name == "tag"    ? &tag
                                                   : nullptr;
      if (field) {
        *field = IsTomlStringValue(line.value) ? TomlValueText(line.value)
                                               : std::string();
      }
    }
  }
  finishArea();
}

}  // namespace tarvelo
