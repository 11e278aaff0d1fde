#ifndef TARVELO_TESTS_SUPPORT_TOSSER_AREAS_H_
#define TARVELO_TESTS_SUPPORT_TOSSER_AREAS_H_

// What the tests of the tosser's readers start from and look at: a run
// whose area list declared some tags, and each area's path and address
// afterwards.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/run_state.h"
#include "support/tosser_texts.h"

namespace tarvelo {

// A run whose area list declared `tags`, in this order, all not yet found.
inline RunState RunWithAreas(const std::vector<std::string>& tags) {
  RunState run;
  for (const std::string& tag : tags) {
    AreaRecord& area = AppendAreaRecord(run);
    area.tag = KeepText(run.areaTexts, tag);
    area.name = "A";
    area.path = "[!]";
  }
  return run;
}

inline void ReadTosser(RunState& run, const std::string& text,
                       const std::map<std::string, std::string>& others = {}) {
  ReadTosserTexts(text, run, others);
}

// An area's path, address and base after the reading; for the path "[!]"
// the reason is looked at instead.
struct Want {
  const char* path;
  const char* address = "";
  MessageBase base = MessageBase::kMsg;
  MissingBase missing = MissingBase::kNotDeclared;
};

inline void ExpectAreas(const RunState& run, const std::vector<Want>& want,
                        const char* label) {
  ASSERT_EQ(run.areaTable.size(), want.size()) << label;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const AreaRecord& area = *run.areaTable[i];
    EXPECT_EQ(area.path, want[i].path) << label << ", area " << area.tag;
    if (std::string(want[i].path) != "[!]") {
      EXPECT_EQ(area.address, want[i].address)
          << label << ", area " << area.tag;
      EXPECT_EQ(area.base, want[i].base) << label << ", area " << area.tag;
    }
    EXPECT_EQ(area.missing, want[i].missing) << label << ", area " << area.tag;
  }
}

}  // namespace tarvelo

#endif  // TARVELO_TESTS_SUPPORT_TOSSER_AREAS_H_
