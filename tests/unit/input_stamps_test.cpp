// An input changed while the run holds it, or after it was read while its
// path still names it, is found; one renamed over or removed is not, since
// what was read stays as it was.

#include "platform/input_stamps.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "platform/input_file.h"

namespace tarvelo {
namespace {

const std::string kText = "ECHOAREA A.ONE A \"first area\"\r\n";
const std::string kSameSize = "ECHOAREA A.ONE A \"other text\"\r\n";

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/tarvelo-stamps.XXXXXX";
  EXPECT_NE(::mkdtemp(folder.data()), nullptr);
  return folder;
}

void WriteFile(const std::string& path, const std::string& text, int flags) {
  int fd = ::open(path.c_str(), O_WRONLY | flags, 0644);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(::write(fd, text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
  ::close(fd);
}

// What befalls the file; each takes its path.
void Untouched(const std::string&) {}
void RewriteInPlace(const std::string& path) { WriteFile(path, kSameSize, 0); }
void Grow(const std::string& path) { WriteFile(path, "more", O_APPEND); }
void ReplaceByRename(const std::string& path) {
  WriteFile(path + ".new", kSameSize, O_CREAT | O_TRUNC);
  ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}
void Remove(const std::string& path) { ::unlink(path.c_str()); }
void ChangeMode(const std::string& path) { ::chmod(path.c_str(), 0600); }
void RewriteKeepingTime(const std::string& path) {
  struct stat before {};
  ::stat(path.c_str(), &before);
  RewriteInPlace(path);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

struct StampCase {
  const char* label;
  void (*whileHeld)(const std::string& path);
  // Done once the input is let go; none: it is held when it is checked.
  void (*afterRelease)(const std::string& path);
  bool changed;
};

TEST(InputStampsTest, TellsAChangedInputFromOneRenamedOverOrRemoved) {
  const StampCase cases[] = {
      {"untouched, held", Untouched, nullptr, false},
      {"rewritten in place at its size, held", RewriteInPlace, nullptr, true},
      {"grown, held", Grow, nullptr, true},
      {"replaced by rename, held", ReplaceByRename, nullptr, false},
      {"removed, held", Remove, nullptr, false},
      {"mode changed, held", ChangeMode, nullptr, true},
      {"rewritten with its time put back, held", RewriteKeepingTime, nullptr,
       true},
      {"untouched, let go", Untouched, Untouched, false},
      {"rewritten in place once let go", Untouched, RewriteInPlace, true},
      {"replaced by rename once let go", Untouched, ReplaceByRename, false},
      {"removed once let go", Untouched, Remove, false},
      {"rewritten while held, renamed over once let go", RewriteInPlace,
       ReplaceByRename, true},
  };
  const std::string folder = TemporaryFolder();
  const std::string path = folder + "/areas.bbs";
  for (const StampCase& c : cases) {
    WriteFile(path, kText, O_CREAT | O_TRUNC);
    // The file's times must be older than any change: the system's clock
    // for them moves in ticks of some milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ForgetInputStamps();
    InputFile file;
    ASSERT_EQ(OpenFileForReading(path, file), 0) << c.label;
    std::optional<WholeInput> input = ReadWholeInput(file);
    CloseInputFile(file);
    c.whileHeld(path);
    if (c.afterRelease) {
      input.reset();
      c.afterRelease(path);
    }
    std::optional<std::string> changed = FindChangedInput(-1);
    EXPECT_EQ(changed.has_value(), c.changed) << c.label;
    if (changed) {
      EXPECT_EQ(*changed, path) << c.label;
    }
    ::unlink(path.c_str());
  }
  ForgetInputStamps();
  ::rmdir(folder.c_str());
}

// The control file written in place is an input too when the run read it
// (a previous areas.toml): the run's own bytes are no change.
TEST(InputStampsTest, TheFileBeingWrittenIsNoChangedInput) {
  const std::string folder = TemporaryFolder();
  const std::string path = folder + "/areas.toml";
  WriteFile(path, kText, O_CREAT | O_TRUNC);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ForgetInputStamps();
  InputFile file;
  ASSERT_EQ(OpenFileForReading(path, file), 0);
  ReadWholeInput(file);
  CloseInputFile(file);
  int written = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(written, 0);
  ASSERT_EQ(::write(written, kSameSize.data(), kSameSize.size()),
            static_cast<ssize_t>(kSameSize.size()));
  EXPECT_EQ(FindChangedInput(written), std::nullopt);
  EXPECT_EQ(FindChangedInput(-1), path);
  ::close(written);
  ForgetInputStamps();
  ::unlink(path.c_str());
  ::rmdir(folder.c_str());
}

// The file the run is to write is an input when it is one by its path
// (also where another file has taken that path since) or by its inode.
TEST(InputStampsTest, FindsTheInputAPathNames) {
  const std::string folder = TemporaryFolder();
  const std::string path = folder + "/areas.bbs";
  const std::string other = folder + "/msgarea.ctl";
  WriteFile(path, kText, O_CREAT | O_TRUNC);
  WriteFile(other, kText, O_CREAT | O_TRUNC);
  ForgetInputStamps();
  InputFile file;
  ASSERT_EQ(OpenFileForReading(path, file), 0);
  CloseInputFile(file);
  EXPECT_EQ(FindInputNamed(path), path);
  EXPECT_EQ(FindInputNamed(folder + "/./areas.bbs"), path);
  EXPECT_EQ(FindInputNamed(other), std::nullopt);
  EXPECT_EQ(FindInputNamed(folder + "/missing"), std::nullopt);
  ReplaceByRename(path);
  EXPECT_EQ(FindInputNamed(path), path) << "renamed over";
  ForgetInputStamps();
  ::unlink(path.c_str());
  ::unlink(other.c_str());
  ::rmdir(folder.c_str());
}

}  // namespace
}  // namespace tarvelo
