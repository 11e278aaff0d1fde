#include "readers/last_night/kept_settings.h"

#include <array>
#include <string>

#include "readers/last_night/toml_values.h"

namespace tarvelo {
namespace {

// The most keys of a kind that the program writes with a fixed default.
constexpr std::size_t kMostFixedKeys = 8;
static_assert(std::size(kAreaFixedKeys) <= kMostFixedKeys &&
              std::size(kDivisionFixedKeys) <= kMostFixedKeys);

// The written key `name`, or nullptr. Tables the program wrote hold its keys
// in its order, so the key that follows the last one found is tried first.
const WrittenKeyRecord* FindWrittenKey(
    std::span<const WrittenKeyRecord> writtenKeys, std::string_view name,
    std::size_t& next) {
  if (next < writtenKeys.size() && writtenKeys[next].key == name) {
    return &writtenKeys[next++];
  }
  for (std::size_t i = 0; i < writtenKeys.size(); ++i) {
    if (writtenKeys[i].key == name) {
      next = i + 1;
      return &writtenKeys[i];
    }
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> ReadFixedValue(std::string_view value, bool number) {
  if (number) {
    if (!IsTomlNumberValue(value)) return std::nullopt;
    return std::to_string(TomlNumberValue(value));
  }
  if (!IsTomlStringValue(value)) return std::nullopt;
  return TomlValueText(value);
}

std::optional<KeptSettingsRecord> ReadKeptSettings(
    const TomlTable& table, std::string_view match,
    std::span<const WrittenKeyRecord> writtenKeys,
    std::span<const FixedKeyRecord> fixedKeys) {
  // The last line of each fixed key counts, as in the fork.
  std::array<const TomlLine*, kMostFixedKeys> fixedLines{};
  std::string otherLines;
  std::size_t next = 0;
  for (const TomlLine& line : table.lines) {
    if (line.kind != TomlLineKind::kKeyValue) continue;
    const WrittenKeyRecord* written =
        FindWrittenKey(writtenKeys, line.name, next);
    if (!written) {
      otherLines.append(line.raw);
      if (!line.raw.ends_with('\n')) otherLines += '\n';
    } else if (written->fixed >= 0) {
      // The program's own value, as it writes it, needs no reading.
      const FixedKeyRecord& fixed = fixedKeys[written->fixed];
      const bool asWritten =
          fixed.number
              ? line.value == fixed.value
              : line.value.size() == fixed.value.size() + 2 &&
                    line.value.substr(1, fixed.value.size()) == fixed.value &&
                    line.value.front() == '"' && line.value.back() == '"';
      fixedLines[written->fixed] = asWritten ? nullptr : &line;
    }
  }
  KeptSettingsRecord record;
  bool any = !otherLines.empty();
  for (std::size_t k = 0; k < fixedKeys.size(); ++k) {
    if (!fixedLines[k]) continue;
    std::optional<std::string> value =
        ReadFixedValue(fixedLines[k]->value, fixedKeys[k].number);
    if (value && *value != fixedKeys[k].value) {
      record.values.resize(fixedKeys.size());
      record.values[k] = std::move(value);
      any = true;
    }
  }
  if (!any) return std::nullopt;
  record.values.resize(fixedKeys.size());
  record.match = match;
  record.otherLines = std::move(otherLines);
  return record;
}

}  // namespace tarvelo
