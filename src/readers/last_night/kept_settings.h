#ifndef TARVELO_READERS_LAST_NIGHT_KEPT_SETTINGS_H_
#define TARVELO_READERS_LAST_NIGHT_KEPT_SETTINGS_H_

// The sysop's settings in a table of the previous areas.toml that the
// program writes again: the value of every key that it writes with a fixed
// default, and every key that it does not write. A kept value is held as the
// fork's loader read it, to be written as the fork's editor writes it (a
// string in double quotes, a number in decimal digits): the fork reads the
// new file as it read the old one, and a save in the editor changes none of
// it. A value of a kind the loader refuses for its key is not kept.

#include <optional>
#include <span>
#include <string_view>

#include "model/kept_tables.h"
#include "readers/last_night/toml_tables.h"

namespace tarvelo {

// The settings of `table` (whose tag or key is `match`), given the keys the
// program writes into such a table and those among them that it writes with
// a fixed default; nothing when the table holds only the program's values.
std::optional<KeptSettingsRecord> ReadKeptSettings(
    const TomlTable& table, std::string_view match,
    std::span<const WrittenKeyRecord> writtenKeys,
    std::span<const FixedKeyRecord> fixedKeys);

// What the loader reads of `value` (the text of a "key = value" line) for a
// key that takes a number (`number`: its decimal digits) or a string;
// nothing when it is of the other kind.
std::optional<std::string> ReadFixedValue(std::string_view value, bool number);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_KEPT_SETTINGS_H_
