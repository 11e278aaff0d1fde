// The names of a descriptor the run holds: MSGAREACTL may name standard
// output, standard error or any open descriptor, and what the descriptor is
// open on (a log appended to) must never be followed and replaced.

#include "platform/replaced_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace tarvelo {
namespace {

TEST(ReplacedFileTest, FollowsNoLinkOfADescriptorName) {
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/4";
  const struct {
    std::string path;
    int descriptor;
  } kCases[] = {
      {"/dev/stdout", 1},
      {"/dev/stderr", 2},
      {"/dev/fd/5", 5},
      {"/proc/self/fd/12", 12},
      {"/proc/thread-self/fd/3", 3},
      {own, 4},
      // As the system reads them.
      {"//dev//stdout", 1},
      {"/dev/./fd/7", 7},
      {"/proc/self/./fd//0", 0},
      // A name in the working folder is a file's, whatever it says.
      {"dev/stdout", -1},
      {"fd/5", -1},
  };
  for (const auto& c : kCases) {
    std::string target;
    int descriptor = -9;
    EXPECT_EQ(FollowLinks(c.path, target, descriptor), 0) << c.path;
    EXPECT_EQ(descriptor, c.descriptor) << c.path;
    if (c.descriptor < 0) {
      EXPECT_EQ(target, c.path);
    }
  }
}

}  // namespace
}  // namespace tarvelo
