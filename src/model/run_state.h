#ifndef TARVELO_MODEL_RUN_STATE_H_
#define TARVELO_MODEL_RUN_STATE_H_

// The records, tables, counters and settings of one run.
//
// Invariants: each table's counter equals the number of entries it holds
// (areaTable.size() == areaCount, groupTable.size() == groupCount, and so on);
// ExcludeTable holds excludeNext - 1 values, and the empty entry behind the
// last value is implicit; excludeLines holds as many line numbers. Records are
// reached through the tables' references; the sorts move references, never
// records. The area records and their texts live in areaBlocks and areaTexts
// for the whole run; the texts of an area record are views into areaTexts, into
// the area list's text (which the reader of the run keeps for as long as the
// run), or constant texts of the program.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/text_store.h"

namespace tarvelo {

// Capacities of the texts, in characters.
constexpr std::size_t kLineMax = 255;
constexpr std::size_t kAreaTextMax = 255;   // tag, description, path, ...
constexpr std::size_t kNameMax = 5;         // area name, group flag
constexpr std::size_t kAccessTextMax = 20;  // divisionAccess, groupAccess
constexpr std::size_t kGroupTextMax = 255;  // group description, origin
constexpr std::size_t kExtraStyleMax = 100;
constexpr std::size_t kExcludeMax = 8;
constexpr std::size_t kSkipTagMax = 255;
constexpr std::size_t kAccessEntryMax = 50;
constexpr std::size_t kPathMax = 255;
constexpr std::size_t kMainAddressMax = 80;

// The path that marks an area the tosser's configuration does not declare.
inline constexpr const char* kAreaNotFound = "[!]";

// The kind of message base the tosser keeps an area's messages in, which
// the BBS must be told to open it.
enum class MessageBase : std::uint8_t {
  kMsg,     // one *.MSG file per message in the path's directory
  kSquish,  // a Squish base at the path
};

// Why an area has no message base (its path is "[!]"), as far as the
// readers of the tosser's files can tell.
enum class MissingBase : std::uint8_t {
  kNotDeclared,       // no line of the tosser's files names it
  kPassThrough,       // the tosser passes its mail on and keeps none
  kTagOfEarlierArea,  // an earlier area has its tag: the lines reach that one
  kNoGroup,           // a fidoconfig area without a group (-g)
  kJamBase,           // a fidoconfig area in a JAM base the BBS cannot read
};

// One echo area of the area list.
struct AreaRecord {
  std::string_view tag;
  // The group name until the areas are numbered, then group name + number.
  std::string_view name;
  std::string_view description;
  std::string_view path;
  // What the check of the control file and the change report want of the
  // path, told where it is stored (NoteAreaPath, area_path_facts.h), while
  // its bytes are at hand: at a million areas the paths stand in the
  // tosser's order, far from the file's. They fill what would otherwise be
  // the record's padding, beside the path. A record whose path no reader
  // stored has none.
  std::uint32_t pathPart = 0;
  std::uint8_t pathFacts = 0;
  MessageBase base = MessageBase::kMsg;
  MissingBase missing = MissingBase::kNotDeclared;
  std::string_view address;
  std::string_view access;
};

// One group (message division), created by a GROUPFLAG line.
struct GroupRecord {
  std::string flag;
  std::string divisionAccess;
  std::string groupAccess;
  std::string description;
  std::string origin;
  std::string extraStyle;
};

// One SKIPTAG value: the tags of the areas it leaves out, in any case, where
// "*" stands for any run of characters and "?" for any one.
struct SkipTagRecord {
  std::string pattern;
  // The configuration's line that gives it, counted from 1.
  std::size_t line = 0;
};

struct RunSettings {
  std::string areaListPath;
  std::string squishConfigPath;
  // A Husky board's fidoconfig, read in place of both paths above.
  std::string fidoConfigPath;
  std::string controlFilePath;
  // The names file (KEEPNAMES): empty, and the areas are numbered anew
  // every night.
  std::string namesPath;
  std::string mainAddress;
  bool groupLetterMode = true;
  // The description of an area whose line gives none: DEFAULTDESC, else
  // the build's own (the driver sets it before the configuration is read).
  // The area records view it.
  std::string defaultDescription = "Keine Beschreibung verfuegbar";
};

using Counter = std::int32_t;

// The largest value a table counter holds unless the driver says otherwise:
// that of 32-bit counters.
constexpr Counter kWidestCounterLimit = std::numeric_limits<Counter>::max();

// Area records are made in blocks that never grow past their first size, so
// that a record stays where it was made.
using AreaBlocks = std::vector<std::vector<AreaRecord>>;

// Appends a new, empty AreaRecord to `blocks` and returns it.
AreaRecord& AppendToAreaBlocks(AreaBlocks& blocks);

struct RunState {
  AreaBlocks areaBlocks;
  TextStore areaTexts;
  std::vector<AreaRecord*> areaTable;
  Counter areaCount = 0;
  std::vector<std::unique_ptr<GroupRecord>> groupTable;
  Counter groupCount = 0;
  std::vector<std::string> excludeTable;
  // The configuration's line that gave each entry of excludeTable, counted
  // from 1 (0 where no line did).
  std::vector<std::size_t> excludeLines;
  Counter excludeNext = 1;
  std::vector<SkipTagRecord> skipTagTable;
  std::vector<std::string> accessKeyTable;
  Counter accessKeyCount = 0;
  std::vector<std::string> accessLevelTable;
  Counter accessLevelCount = 0;
  RunSettings settings;
  std::string lineBuffer;
  // The configuration files whose own text does not read as the sysop
  // wrote it, as the console names them; their readers' warnings say where.
  // A nightly run does not replace the board's file on such a reading.
  std::vector<std::string> filesNotAsWritten;
  // The largest value a table counter holds: the driver gives the build's
  // own (the DOS build's counters are 16 bits wide) before the first file
  // is read.
  Counter counterLimit = kWidestCounterLimit;
};

// Raises the table counter `counter` of `run` by one. A count beyond the
// run's counter limit ends the run with run-time error 203, as running out
// of table room does.
void RaiseCounter(const RunState& run, Counter& counter);

// Appends a new, empty AreaRecord and returns it.
AreaRecord& AppendAreaRecord(RunState& run);

// Appends a new GroupRecord with its flag set and returns it; it becomes the
// current group.
GroupRecord& AppendGroupRecord(RunState& run, std::string_view flag);

// `line` is the configuration's line that gives the value (0: none).
void AppendExclude(RunState& run, std::string_view value, std::size_t line = 0);
void AppendSkipTag(RunState& run, std::string_view pattern, std::size_t line);
void AppendAccessKey(RunState& run, std::string_view value);
void AppendAccessLevel(RunState& run, std::string_view value);

}  // namespace tarvelo

#endif  // TARVELO_MODEL_RUN_STATE_H_
