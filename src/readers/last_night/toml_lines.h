#ifndef TARVELO_READERS_LAST_NIGHT_TOML_LINES_H_
#define TARVELO_READERS_LAST_NIGHT_TOML_LINES_H_

// The lines of an areas.toml as the fork's loader tells them apart: a "#"
// outside a double-quoted string starts a comment, blanks around a line do
// not count, and each line is a table header ("[name]" or "[[name]]"), a
// "key = value" whose value the loader reads (toml_values.h), or nothing (a
// comment or a blank line). A line of no such form, and one longer than the
// loader reads at a time, makes the loader refuse the whole file: a value
// spread over several lines is one.

#include <string>
#include <string_view>

namespace tarvelo {

enum class TomlLineKind { kNothing, kComment, kHeader, kKeyValue, kBad };

struct TomlLine {
  std::string_view raw;  // with its line end, if it has one
  TomlLineKind kind = TomlLineKind::kNothing;
  bool arrayTable = false;  // a "[[name]]" header
  std::string_view name;    // a header's table name, or a key
  std::string_view value;   // a key's value text
  // Why the loader refuses a bad line, as the end of a sentence ("not a
  // table header, key = value, comment or blank line").
  std::string_view problem;
};

// What the line `raw` is; its views point into `raw`.
TomlLine ClassifyTomlLine(std::string_view raw);

// `text` without the white space (blanks, tabs, line ends) at its ends.
std::string_view TrimTomlSpace(std::string_view text);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_TOML_LINES_H_
