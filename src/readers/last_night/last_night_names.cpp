/*
 * Walks a control file or an areas.toml once from front to back and hands each area's division,
 * name and tag to a callback. Both visitors hold the area being read and report it only when a
 * later line or the end of the text closes it, because a tag may still follow the line that begins
 * it. The control file's names are views into the text, so its bytes must stay readable even after
 * `passed` has been told of them; the areas.toml strings are copies, valid until the callback
 * returns.
 */
#include "readers/last_night/last_night_names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/ascii_case.h"
#include "model/byte_scan.h"
#include "readers/last_night/toml_lines.h"
#include "readers/last_night/toml_values.h"

namespace tarvelo {
namespace {

bool IsWordBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Moves `at` behind the word, so that calls in a row give the keyword, then its value; at the
// line's end the word is empty.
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
                           const PassedBytes& passed, bool ctrlZEndsText) {
  std::string_view division;
  std::string_view name;
  std::string_view tag;
  bool inArea = false;
  auto finishArea = [&] {
    if (inArea) visit(division, name, tag);
    inArea = false;
  };
  auto readLine = [&](const char* line, const char* lineEnd) {
    const char* at = line;
    // Our own area lines stand behind eight blanks.
    if (lineEnd - at > 8 && std::memcmp(at, "        ", 8) == 0) at += 8;
    while (at < lineEnd && IsWordBlank(*at)) ++at;
    // Most lines of a control file say nothing of the names.
    const char first = static_cast<char>(at < lineEnd ? *at | 32 : 0);
    // Setting bit 32 folds the case, so 'M' and 'm' both pass; a blank line gives 0 and is dropped
    // here.
    if (first != 'm' && first != 't') return;
    const std::string_view keyword = NextWord(at, lineEnd);
    if (EqualIgnoringCase(keyword, "Msgarea")) {
      // The open area must be reported before `name` and `tag` are overwritten, and below before
      // `division` changes, or it would carry its successor's values.
      finishArea();
      inArea = true;
      name = NextWord(at, lineEnd);
      tag = {};
    } else if (EqualIgnoringCase(keyword, "Tag")) {
      // A Tag line before the first area, or between a division line and the next area, belongs to
      // none and is dropped.
      if (inArea) tag = NextWord(at, lineEnd);
    } else if (EqualIgnoringCase(keyword, "MsgDivisionBegin")) {
      finishArea();
      division = NextWord(at, lineEnd);
    } else if (EqualIgnoringCase(keyword, "MsgDivisionEnd")) {
      finishArea();
      division = {};
    }
  };
  // A stretch at a time, so that the file is read once, from its start; a
  // Ctrl-Z ends the text where the build's compiler stops at one.
  constexpr std::size_t kStretch = std::size_t{16} << 20;
  // Where the unread line starts. It stays put when a stretch ends inside a line: one from
  // 16777210 with its LF at 16777220 is read whole in the second stretch.
  std::size_t line = 0;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t to = std::min(text.size(), from + kStretch);
    const void* ctrlZ = ctrlZEndsText
                            ? std::memchr(text.data() + from, '\x1a', to - from)
                            : nullptr;
    if (ctrlZ)
      to = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) -
                                    text.data());
    ForEachByte(text.data() + from, to - from, '\n', [&](std::size_t lf) {
      readLine(text.data() + line, text.data() + from + lf);
      line = from + lf + 1;
    });
    // Text behind the last LF, or in front of the Ctrl-Z, is still a line.
    if (ctrlZ || to == text.size()) {
      if (line < to) readLine(text.data() + line, text.data() + to);
      break;
    }
    from = to;
    // Tells `line`, not `from`, since the bytes of an unfinished line are read again.
    if (passed) passed(line);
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
      // Any header closes the area, so keys of other tables never reach it.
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
      // A later value that is no string empties the field: name = "A", then name = 5, gives an
      // empty name.
      if (field) {
        *field = IsTomlStringValue(line.value) ? TomlValueText(line.value)
                                               : std::string();
      }
    }
  }
  finishArea();
}

}  // namespace tarvelo
