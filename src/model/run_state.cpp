#include "model/run_state.h"

#include "model/bounded_text.h"
#include "model/run_error.h"
#include "platform/build_profile.h"

namespace tarvelo {

void RaiseCounter(Counter& counter) {
  if (counter >= CounterLimit()) {
    throw RuntimeError(kOutOfMemory, FailurePoint::kCounterOverflow);
  }
  ++counter;
}

namespace {
// Area records are made in blocks, one allocation for this many records.
constexpr std::size_t kAreaBlockSize = 4096;
}  // namespace

AreaRecord& AppendAreaRecord(RunState& run) {
  RaiseCounter(run.areaCount);
  // A block never grows past its reserved size, so its records stay put.
  if (run.areaBlocks.empty() ||
      run.areaBlocks.back().size() == kAreaBlockSize) {
    run.areaBlocks.emplace_back().reserve(kAreaBlockSize);
  }
  AreaRecord& area = run.areaBlocks.back().emplace_back();
  run.areaTable.push_back(&area);
  return area;
}

GroupRecord& AppendGroupRecord(RunState& run, std::string_view flag) {
  RaiseCounter(run.groupCount);
  run.groupTable.push_back(std::make_unique<GroupRecord>());
  GroupRecord& group = *run.groupTable.back();
  StoreBounded(group.flag, flag, kNameMax);
  return group;
}

void AppendExclude(RunState& run, std::string_view value) {
  RaiseCounter(run.excludeNext);
  run.excludeTable.push_back(Bounded(value, kExcludeMax));
}

void AppendAccessKey(RunState& run, std::string_view value) {
  RaiseCounter(run.accessKeyCount);
  run.accessKeyTable.push_back(Bounded(value, kAccessEntryMax));
}

void AppendAccessLevel(RunState& run, std::string_view value) {
  RaiseCounter(run.accessLevelCount);
  run.accessLevelTable.push_back(Bounded(value, kAccessEntryMax));
}

}  // namespace tarvelo
