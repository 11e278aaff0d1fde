#ifndef TARVELO_READERS_LAST_NIGHT_TOML_VALUES_H_
#define TARVELO_READERS_LAST_NIGHT_TOML_VALUES_H_

// The values of an areas.toml as the fork's loader reads them. It is no
// TOML parser of its own kind but a reader of the forms its editor writes,
// each on the line of its key:
// - a string in double quotes, its escapes \n \r \t \a \b \f \\ \" and \xHH
//   undone and any other escaped character taken for itself (so "\u00e9"
//   reads as "u00e9"); an unclosed string runs to the end of the line;
// - a number: a sign and decimal digits, read as far as they go (3.14 reads
//   as 3, 1_000 as 1, a date as its year);
// - true or false;
// - an array, of strings, of numbers or of inline tables, told by its first
//   element, and an inline table { key = value, ... } whose keys are letters,
//   digits, "_" and "-".
// Whatever follows a complete value on its line is passed over. Any other
// form (a string in single quotes, an array of true and false, a value that
// goes on over the next lines, a key in quotes inside an inline table) makes
// the loader refuse the whole file, and the board starts without its
// areas.

#include <string>
#include <string_view>

namespace tarvelo {

// Why the fork's loader refuses the value text `value` of a "key = value"
// line (its comment and the blanks around it cut off), as the second half of
// a sentence ("a string in single quotes, which the BBS does not read"); or
// an empty view when the loader reads it.
std::string_view TomlValueProblem(std::string_view value);

// Whether the loader reads `value` as a string.
bool IsTomlStringValue(std::string_view value);

// The text of a string value as the loader reads it, its escapes undone; a
// value of another form as it stands.
std::string TomlValueText(std::string_view value);

// The same, without a copy where it can: a view into `value` when the
// string holds no escape, else into `scratch`, which it fills.
std::string_view TomlValueView(std::string_view value, std::string& scratch);

// Whether the loader reads `value` as a number (a sign and decimal digits,
// as far as they go).
bool IsTomlNumberValue(std::string_view value);

// The number the loader makes of such a value: strtol's long, cut to an int
// as the loader stores it.
int TomlNumberValue(std::string_view value);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_TOML_VALUES_H_
