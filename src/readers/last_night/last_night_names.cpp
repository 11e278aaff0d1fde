#include "readers/last_night/last_night_names.h"

#include <cstring>
#include <string>

#include "model/ascii_case.h"
#include "model/byte_scan.h"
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

// Tells `passed` of the bytes before `at` once another stretch of them is
// read.
void TellPassed(const PassedBytes& passed, std::string_view text,
                const char* at, std::size_t& told) {
  constexpr std::size_t kStretch = std::size_t{16} << 20;
  const auto upTo = static_cast<std::size_t>(at - text.data());
  if (passed && upTo - told >= kStretch) {
    passed(upTo);
    told = upTo;
  }
}

}  // namespace

void VisitControlFileNames(std::string_view text,
                           const LastNightNameVisit& visit,
                           const PassedBytes& passed) {
  std::string_view division;
  std::string_view name;
  std::string_view tag;
  bool inArea = false;
  std::size_t told = 0;
  auto finishArea = [&] {
    if (inArea) visit(division, name, tag);
    inArea = false;
  };
  const char* end = text.data() + text.size();
  for (const char* line = text.data(); line < end;) {
    // A Ctrl-Z ends the text; it is looked for with the line ends, so that
    // the file is read once, from its start.
    const char* lineEnd = FindEitherByte(line, end, '\n', '\x1a');
    if (lineEnd < end && *lineEnd == '\x1a') end = lineEnd;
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
    TellPassed(passed, text, line, told);
  }
  finishArea();
}

void VisitAreasTomlNames(std::string_view text, const LastNightNameVisit& visit,
                         const PassedBytes& passed) {
  bool inArea = false;
  std::string division;
  std::string name;
  std::string tag;
  std::size_t told = 0;
  auto finishArea = [&] {
    if (inArea) visit(division, name, tag);
    inArea = false;
  };
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == std::string_view::npos ? text.size() : end + 1;
    const TomlLine line = ClassifyTomlLine(text.substr(at, end - at));
    at = end;
    TellPassed(passed, text, text.data() + at, told);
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
