#ifndef TARVELO_READERS_LAST_NIGHT_TOML_TABLES_H_
#define TARVELO_READERS_LAST_NIGHT_TOML_TABLES_H_

// An areas.toml cut into its tables, one at a time, so that a file of a
// million areas is read without holding all of its lines. A table starts
// with the comments right above its header (blank lines may stand between
// them), so that they stay or go with it, and ends with its last line that
// is not blank. The header line of an earlier run of this program belongs
// to no table.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "readers/last_night/toml_lines.h"

namespace tarvelo {

struct TomlTable {
  std::string_view text;       // its comments, header and lines, as they stand
  std::size_t headerAt = 0;    // where its header line begins in the file
  std::size_t headerLine = 0;  // the number of that line, from 1
  TomlLine header;
  // The lines behind the header, up to the next header: blank lines and
  // comments that belong to the next table among them, which hold no key.
  std::vector<TomlLine> lines;
};

// Whether `line` is the header line that this program writes at the top of
// every areas.toml.
bool IsOwnHeaderLine(const TomlLine& line);

// Walks `text`: hands `preamble` each line ahead of the first table (the
// blank lines at both ends of them and the program's header line left out),
// then `table` each table in file order. A line of no form the fork reads
// ends the walk; its number (from 1) and why are returned, else 0.
std::size_t WalkTomlTables(
    std::string_view text,
    const std::function<void(std::string_view line)>& preamble,
    const std::function<void(const TomlTable& table)>& table,
    std::string_view& problem);

// The last line among `table.lines` with the key `key`, or nullptr: a later
// line replaces an earlier one in the fork.
const TomlLine* FindTomlKey(const TomlTable& table, std::string_view key);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_TOML_TABLES_H_
