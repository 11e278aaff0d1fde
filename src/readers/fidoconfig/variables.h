#ifndef TARVELO_READERS_FIDOCONFIG_VARIABLES_H_
#define TARVELO_READERS_FIDOCONFIG_VARIABLES_H_

// The variables of a fidoconfig: those its `set` lines give, those Husky
// sets itself ([OS], [module], [configdir], and [[], [`], ["], ['], [#]
// that stand for their own character), and the environment's. A name is
// looked up in any case among the set ones, and as written in the
// environment when no set line gave it or a later one took it back.
//
// The table keeps every change with the version it made, so that the lines
// read later on worker threads see each variable as it stood at their own
// place: a version is the number of changes made before that place.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvelo {

// The environment's value of a variable, or nothing.
using LookUpEnvironment =
    std::function<std::optional<std::string>(const std::string& name)>;

struct VariableTable {
  struct Change {
    std::uint32_t version;  // the table's version once it was made
    enum class Kind : std::uint8_t {
      kValue,    // the variable holds `value`
      kRemoved,  // back to the environment's
      kEmpty,    // set, and empty: neither it nor the environment's
    } kind;
    std::string value;
  };
  // By name in capitals, the changes in the order they were made.
  std::unordered_map<std::string, std::vector<Change>> changes;
  std::uint32_t version = 0;
  LookUpEnvironment environment;
};

// The variables Husky sets itself for the fidoconfig at `configPath`:
// [configdir] (its folder, up to and with the last `delimiter`, or the
// current folder), [OS] (`os`), [module] ("hpt", as hpt names itself so
// that a fidoconfig can leave out what hpt does not read), and [[], [`],
// ["], ['], [#], each for its own character.
void SetHuskyVariables(VariableTable& table, std::string_view os,
                       std::string_view configPath, char delimiter);

// `set <name>=<value>`: an empty value takes the name back (and the
// environment's value shows again), as Husky's setvar does.
void SetVariable(VariableTable& table, std::string_view name,
                 std::string_view value);

// The value of `name` as it stood at `version`, or nothing when it has
// none (a set line's empty value counts as none, as in Husky; the
// environment's does not).
std::optional<std::string> VariableValue(const VariableTable& table,
                                         std::string_view name,
                                         std::uint32_t version);

// `line` with every "[name]" replaced by that variable's value at `version`
// (nothing when it has none: hpt warns of it and reads it as empty); a "["
// without a "]" behind it stays. Values are not searched again. The result
// views `line` when it holds no "[", or `scratch`. The names that have no
// value are added to `undefined`, when given, as views into `line`.
std::string_view ExpandVariables(
    const VariableTable& table, std::string_view line, std::uint32_t version,
    std::string& scratch, std::vector<std::string_view>* undefined = nullptr);

// The first command in backquotes in `line` ("`...`"), which the tosser
// runs and puts in its place on the systems where it runs commands; a "`"
// without a second one stays as it is. Empty when there is none.
std::string_view CommandInLine(std::string_view line);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_VARIABLES_H_
