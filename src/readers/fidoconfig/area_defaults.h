#ifndef TARVELO_READERS_FIDOCONFIG_AREA_DEFAULTS_H_
#define TARVELO_READERS_FIDOCONFIG_AREA_DEFAULTS_H_

// The keyword lines of a fidoconfig that change how the area lines behind
// them are read, and so are read in their place: EchoAreaDefaults (each one
// replaces the last; "OFF" or nothing behind it ends them), AreaGroup and
// AreaGroupDefaults (defaults for the areas whose tags match a group's
// patterns, in place of EchoAreaDefaults), and Address (the first is the
// main address; -a names one). Keywords in any case, as Husky reads them.
//
// What they leave is kept with the place it was made at, so that the area
// lines read later on worker threads see it as it stood at their own line.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readers/fidoconfig/area_options.h"
#include "readers/fidoconfig/ftn_address.h"

namespace tarvelo {

// An AreaGroup: its patterns and defaults, each with the version of the
// groups that added it.
struct AreaGroup {
  std::string name;
  std::uint32_t created = 0;
  std::vector<std::pair<std::uint32_t, std::string>> patterns;
  std::vector<std::pair<std::uint32_t, AreaSettings>> defaults;
};

struct AreaGroups {
  std::vector<AreaGroup> groups;  // in the order they were made
  std::uint32_t version = 0;      // the number of changes so far
};

// The settings an area tagged `tag` (as its line writes it) starts from at
// groups version `version`: those of the first group one of whose patterns
// matches the tag in any case (none when no group does). A group without
// defaults gives empty settings that are no echo area's, as Husky's do.
std::optional<AreaSettings> GroupSettingsFor(const AreaGroups& groups,
                                             std::string_view tag,
                                             std::uint32_t version);

// The state the lines read in place leave, and the snapshots of it that
// the spans of area lines take.
struct AreaDefaults {
  std::vector<FtnAddress> addresses;
  // EchoAreaDefaults in the order read; the first is what holds before
  // any: no line gives no base, which Husky makes a Squish base.
  std::deque<AreaSettings> echoDefaults = std::deque<AreaSettings>(1);
  AreaGroups groups;
  // The lines and descriptions the settings view.
  std::deque<std::string> texts;

  struct Snapshot {
    std::size_t echoDefaults;
    std::uint32_t groups;
    std::size_t addresses;
  };
  std::vector<Snapshot> snapshots;
};

// Whether a line with keyword `word` is one of those read in place.
bool IsAreaDefaultsKeyword(std::string_view word);

// Reads such a line (comment cut, variables expanded, trimmed). Returns why
// Husky refuses it: an Address without a valid address, an EchoAreaDefaults
// with options it refuses, an AreaGroup without name or patterns, or an
// AreaGroupDefaults of a group no AreaGroup made. The options of an
// AreaGroupDefaults line are taken up to the first that Husky refuses, and
// it refuses nothing there.
std::optional<std::string> ReadAreaDefaultsLine(AreaDefaults& defaults,
                                                std::string_view line);

// The number of the snapshot of `defaults` as they stand now.
std::uint32_t SnapshotAreaDefaults(AreaDefaults& defaults);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_AREA_DEFAULTS_H_
