/*
 * Keeps the variables as a list of changes for each name and puts their values into lines.
 * SetVariable raises the table's version and appends a change; VariableValue picks the last change
 * made up to a given version, or asks the environment, so a line can be expanded after later set
 * lines have been read. ExpandVariables makes that lookup for each bracketed name, and
 * CommandInLine finds commands in backquotes while it steps over such names.
 */
#include "readers/fidoconfig/variables.h"

#include <algorithm>

#include "model/ascii_case.h"

namespace tarvelo {

void SetVariable(VariableTable& table, std::string_view name,
                 std::string_view value) {
  using Kind = VariableTable::Change::Kind;
  Kind kind = Kind::kValue;
  if (value.empty()) {
    // Husky keeps an empty value only while a variable named "" has one.
    kind =
        VariableValue(table, "", table.version) ? Kind::kEmpty : Kind::kRemoved;
  }
  // Versions only rise and changes are only appended, so each name's list stays sorted, as the
  // binary search in VariableValue needs.
  ++table.version;
  table.changes[UpperCaseText(name)].push_back(
      {table.version, kind, std::string(value)});
}

void SetHuskyVariables(VariableTable& table, std::string_view os,
                       std::string_view configPath, char delimiter) {
  // With "/" as delimiter, "/etc/ftn/config" gives "/etc/ftn/" and a bare "config" gives "./".
  std::size_t last = configPath.rfind(delimiter);
  SetVariable(table, "configdir",
              last == std::string_view::npos
                  ? std::string(".") + delimiter
                  : std::string(configPath.substr(0, last + 1)));
  SetVariable(table, "OS", os);
  for (const char* self : {"[", "`", "\"", "'", "#"}) {
    SetVariable(table, self, self);
  }
  SetVariable(table, "module", "hpt");
}

std::optional<std::string> VariableValue(const VariableTable& table,
                                         std::string_view name,
                                         std::uint32_t version) {
  using Kind = VariableTable::Change::Kind;
  auto found = table.changes.find(UpperCaseText(name));
  if (found != table.changes.end()) {
    const std::vector<VariableTable::Change>& changes = found->second;
    // Finds the first change after `version`; the one before it counts. With changes at 3 and 7,
    // version 5 takes that of 3, version 7 that of 7, and version 2 finds none and goes to the
    // environment.
    auto after = std::upper_bound(
        changes.begin(), changes.end(), version,
        [](std::uint32_t v, const VariableTable::Change& change) {
          return v < change.version;
        });
    if (after != changes.begin()) {
      const VariableTable::Change& last = *(after - 1);
      if (last.kind == Kind::kValue) return last.value;
      // A kRemoved change passes both tests and goes on to the environment.
      if (last.kind == Kind::kEmpty) return std::nullopt;
    }
  }
  // The environment's empty value is a value: "ifdef" finds it.
  if (!table.environment) return std::nullopt;
  return table.environment(std::string(name));
}

std::string_view ExpandVariables(const VariableTable& table,
                                 std::string_view line, std::uint32_t version,
                                 std::string& scratch,
                                 std::vector<std::string_view>* undefined) {
  std::size_t open = line.find('[');
  if (open == std::string_view::npos) return line;
  // `line` must not view `scratch`, which is overwritten here while `line` is still being read.
  scratch.assign(line.substr(0, open));
  for (std::size_t at = open; at < line.size(); ++at) {
    std::size_t close =
        line[at] == '[' ? line.find(']', at) : std::string_view::npos;
    if (close == std::string_view::npos) {
      scratch += line[at];
      continue;
    }
    // The name ends at the first "]", so "[[]" names "[" and "[]" names the empty string.
    std::string_view name = line.substr(at + 1, close - at - 1);
    if (std::optional<std::string> value =
            VariableValue(table, name, version)) {
      scratch += *value;
    } else if (undefined) {
      undefined->push_back(name);
    }
    at = close;
  }
  return scratch;
}

std::string_view CommandInLine(std::string_view line) {
  // Most lines hold no backquote at all.
  std::size_t first = line.find('`');
  if (first == std::string_view::npos ||
      line.find('`', first + 1) == std::string_view::npos) {
    return {};
  }
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '`') {
      std::size_t close = line.find('`', at + 1);
      if (close != std::string_view::npos) {
        return line.substr(at, close - at + 1);
      }
    } else if (line[at] == '[') {
      // Skips a bracketed name, so that the backquote in "[`]" does not start a command.
      std::size_t close = line.find(']', at);
      if (close != std::string_view::npos) at = close;
    }
  }
  return {};
}

}  // namespace tarvelo
