/*
 * Appends entries to the tables of a run. Where a table has a counter, RaiseCounter goes first: if
 * it throws, neither the counter nor the table has changed, and the two still agree. Skip tags
 * have no counter and no such limit.
 */
#include "model/run_state.h"

#include "model/bounded_text.h"
#include "model/run_error.h"

namespace tarvelo {
void RaiseCounter(const RunState& run, Counter& counter) {
  // Tested before the increment, so a counter at the widest limit cannot overflow. With a limit of
  // 32767 an area table takes 32767 records, but excludeNext starts at 1 and leaves room for 32766
  // values.
  if (counter >= run.counterLimit) {
    throw RuntimeError(kOutOfMemory, FailurePoint::kCounterOverflow);
  }
  ++counter;
}

namespace {
// Area records are made in blocks, one allocation for this many records.
constexpr std::size_t kAreaBlockSize = 1024;
}  // namespace

AreaRecord& AppendToAreaBlocks(AreaBlocks& blocks) {
  // A block never grows past its reserved size, so its records stay put.
  if (blocks.empty() || blocks.back().size() == kAreaBlockSize) {
    // areaTable points into these blocks, so a reallocation would leave its pointers dangling. The
    // 1025th record opens a second block.
    blocks.emplace_back().reserve(kAreaBlockSize);
  }
  return blocks.back().emplace_back();
}

AreaRecord& AppendAreaRecord(RunState& run) {
  RaiseCounter(run, run.areaCount);
  AreaRecord& area = AppendToAreaBlocks(run.areaBlocks);
  run.areaTable.push_back(&area);
  return area;
}

GroupRecord& AppendGroupRecord(RunState& run, std::string_view flag) {
  RaiseCounter(run, run.groupCount);
  run.groupTable.push_back(std::make_unique<GroupRecord>());
  GroupRecord& group = *run.groupTable.back();
  StoreBounded(group.flag, flag, kNameMax);
  return group;
}

void AppendExclude(RunState& run, std::string_view value, std::size_t line) {
  RaiseCounter(run, run.excludeNext);
  run.excludeTable.push_back(Bounded(value, kExcludeMax));
  run.excludeLines.push_back(line);
}

void AppendSkipTag(RunState& run, std::string_view pattern, std::size_t line) {
  run.skipTagTable.push_back({Bounded(pattern, kSkipTagMax), line});
}

void AppendAccessKey(RunState& run, std::string_view value) {
  RaiseCounter(run, run.accessKeyCount);
  run.accessKeyTable.push_back(Bounded(value, kAccessEntryMax));
}

void AppendAccessLevel(RunState& run, std::string_view value) {
  RaiseCounter(run, run.accessLevelCount);
  run.accessLevelTable.push_back(Bounded(value, kAccessEntryMax));
}

}  // namespace tarvelo
