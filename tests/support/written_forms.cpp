/*
 * Reads the two written forms back into the same FormContent, so that tests can compare them field
 * by field. The control file is taken apart line by line at fixed columns; the areas.toml goes
 * through a real TOML parser, its bytes lifted to UTF-8 before and lowered again after.
 */
#include "support/written_forms.h"

#include <toml++/toml.h>

#include <sstream>

namespace tarvelo {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // A final LF adds no empty line: "a\r\nb\r\n" gives "a" and "b". Empty lines in between are
  // kept.
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(at, end - at));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; std::getline(in, word, ' ');) {
    // Runs of blanks give empty pieces, which are dropped.
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// Takes each byte as the code point of the same number, so that high bytes become valid UTF-8 for
// the parser: 0xE4 becomes 0xC3 0xA4.
std::string LiftBytes(std::string_view bytes) {
  std::string utf8;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// Undoes LiftBytes: 0xC3 0xA4 gives 0xE4 again. It holds for code points up to 0xFF, which is all
// that LiftBytes makes. A high byte at the very end is copied as it is, so that nothing is read
// past the end.
std::string LowerBytes(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80 || i + 1 == utf8.size()) {
      bytes += static_cast<char>(c);
    } else {
      bytes += static_cast<char>(
          ((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    }
  }
  return bytes;
}

std::string Text(const toml::table& table, std::string_view key) {
  // An absent key shows up as a visible text and can't be mistaken for an empty value.
  return LowerBytes(table[key].value_or(std::string("<missing>")));
}

}  // namespace

FormContent ReadControlFileForm(std::string_view text) {
  FormContent form;
  std::string division;
  FormArea* area = nullptr;
  // Eight blanks and a key padded to ten columns; the value starts right after.
  constexpr std::size_t kPrefix = 18;
  for (const std::string& line : Lines(text)) {
    if (line.starts_with("MsgDivisionBegin ")) {
      // "<description> <access> . <description>"
      std::string rest = line.substr(17);
      std::size_t dot = rest.rfind(" . ");
      division = rest.substr(dot + 3);
      // The description may hold blanks, so its length finds the access: in "Talk Normal . Talk"
      // the dot is found at 11, and skipping "Talk" and a blank leaves "Normal".
      std::string acs = rest.substr(0, dot).substr(division.size() + 1);
      form.divisions.push_back({division, acs});
    } else if (line.starts_with("Msgarea ")) {
      form.areas.push_back({});
      // Taken anew after each push_back, which may move the areas and leave the old pointer
      // dangling.
      area = &form.areas.back();
      area->name = line.substr(8);
      area->division = division;
    } else if (area && line.size() >= kPrefix) {
      std::string key = line.substr(0, kPrefix);
      std::string value = line.substr(kPrefix);
      if (key == "        ACS       ") area->acs = value;
      if (key == "        Desc      ") area->description = value;
      if (key == "        Path      ") area->path = value;
      if (key == "        Tag       ") area->tag = value;
      if (key == "        Origin    ") {
        // "<address> <address> <origin>"
        std::size_t address = value.find(' ');
        // Skips two addresses of equal length and their blanks: with "2:240/1" the origin starts
        // at 2 * 7 + 2 = 16. An empty address gives 2, which fits too.
        area->origin = value.substr(2 * address + 2);
      }
      if (key == "        Style     ") area->style = Words(value);
    }
  }
  return form;
}

FormContent ReadAreasTomlForm(std::string_view text, std::string& error) {
  FormContent form;
  toml::table root;
  try {
    root = toml::parse(LiftBytes(text));
  } catch (const toml::parse_error& failure) {
    std::ostringstream message;
    message << failure;
    // Set on failure only, with an empty form returned; the caller passes in an empty string to
    // tell the two apart.
    error = message.str();
    return form;
  }
  if (const toml::array* divisions = root["division"].as_array()) {
    for (const toml::node& node : *divisions) {
      const toml::table& table = *node.as_table();
      form.divisions.push_back({Text(table, "key"), Text(table, "acs")});
    }
  }
  if (const toml::array* areas = root["area"].as_array()) {
    for (const toml::node& node : *areas) {
      const toml::table& table = *node.as_table();
      FormArea area{Text(table, "name"),   Text(table, "description"),
                    Text(table, "acs"),    Text(table, "division"),
                    Text(table, "tag"),    Text(table, "path"),
                    Text(table, "origin"), {}};
      if (const toml::array* style = table["style"].as_array()) {
        for (const toml::node& word : *style) {
          area.style.push_back(LowerBytes(word.value_or(std::string())));
        }
      }
      form.areas.push_back(area);
    }
  }
  return form;
}

}  // namespace tarvelo
