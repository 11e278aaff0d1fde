#include "output/compiler_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

using enum UnixPortPath;

// What the control file compiler of the BBS's Unix ports did with each path
// of an area, compiled in a folder where no other folder exists (the paths
// it crashes on "unless the folder exists" it took where the folder was
// made first).
TEST(WeighUnixPortPathTest, AsTheUnixPortsCompilerDidWithEachPath) {
  struct Row {
    const char* path;
    UnixPortPath squish;
    UnixPortPath msg;
  } rows[] = {
      // A drive and no "\" behind it.
      {"D:", kDropsDriveAndCrashes, kTaken},
      {"D:MSG", kDropsDriveAndCrashes, kTaken},
      {"D:/MSG/FIDO/GER", kDropsDriveAndCrashes, kDropsDriveAndCrashes},
      {"C:/", kDropsDriveAndCrashes, kTaken},
      {"D://", kDropsDriveAndCrashes, kTaken},
      {"1:x", kDropsDriveAndCrashes, kTaken},
      {"D: x", kDropsDriveAndCrashes, kTaken},
      {"D:x:y", kDropsDriveAndCrashes, kTaken},
      {"D::", kDropsDriveAndCrashes, kTaken},
      {"D:x/", kDropsDriveAndCrashes, kTaken},
      {"D:/x", kDropsDriveAndCrashes, kDropsDriveAndCrashes},
      {"D:/x/", kDropsDriveAndCrashes, kDropsDriveAndCrashes},
      {"D:x/y", kDropsDriveAndCrashes, kDropsDriveAndCrashes},
      {"D:x/y/", kDropsDriveAndCrashes, kDropsDriveAndCrashes},
      // A "\" behind the drive: the base's folder is looked for as the
      // system names it, and where it is missing, made by the path up to
      // its last ":", "\" or "/", which needs a "\" behind the drive too.
      {"C:/x\\y", kCrashesUnlessFolderExists, kCrashesUnlessFolderExists},
      {"C:x/y\\z", kCrashesUnlessFolderExists, kCrashesUnlessFolderExists},
      {"D:/\\x", kTaken, kCrashesUnlessFolderExists},
      {"C:/x\\y\\z", kTaken, kTaken},
      {"D:x\\y/z", kTaken, kTaken},
      {"D:/x\\y/z", kTaken, kTaken},
      {"D:\\x/y/z", kTaken, kTaken},
      {"D:x\\y\\z/w", kTaken, kTaken},
      {"D:\\MSG\\FIDO", kTaken, kTaken},
      {"D:\\x/y", kTaken, kTaken},
      {"x:\\msg/a", kTaken, kTaken},
      {"C:\\", kTaken, kTaken},
      {"D:\\", kTaken, kTaken},
      {"D:x\\", kCrashesUnlessFolderExists, kTaken},
      {"D:MSG\\F", kCrashesUnlessFolderExists, kTaken},
      // Slashes at the end, and folders that are always there.
      {"D:///", kDropsDriveAndCrashes, kTaken},
      {"/:", kDropsDriveAndCrashes, kTaken},
      {"D:/\\", kTaken, kTaken},
      {"\\://\\", kTaken, kTaken},
      // No drive.
      {"ab:c", kTaken, kTaken},
      {"/a:b/c", kTaken, kTaken},
      {"D :x", kTaken, kTaken},
      {":x", kTaken, kTaken},
      {"msg/a", kTaken, kTaken},
      {"a", kTaken, kTaken},
      {"", kTaken, kTaken},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(WeighUnixPortPath(row.path, MessageBase::kSquish), row.squish)
        << row.path;
    EXPECT_EQ(WeighUnixPortPath(row.path, MessageBase::kMsg), row.msg)
        << row.path;
    // What is told at once is what the whole rule tells.
    EXPECT_TRUE(!TakenBehindDrive(row.path, MessageBase::kSquish) ||
                row.squish == kTaken)
        << row.path;
    EXPECT_TRUE(!TakenBehindDrive(row.path, MessageBase::kMsg) ||
                row.msg == kTaken)
        << row.path;
  }
  EXPECT_TRUE(TakenBehindDrive("D:\\MSG\\FIDO", MessageBase::kMsg));
}

// A *.MSG path overruns the compiler's field from 96 characters on, the "/"
// it drops at the end not counted; a Squish path of any length it takes.
TEST(WeighUnixPortPathTest, LongPaths) {
  for (std::size_t length : {95, 96, 101}) {
    const std::string path(length, 'm');
    const UnixPortPath msg = length >= 96 ? kTooLongForMsg : kTaken;
    EXPECT_EQ(WeighUnixPortPath(path, MessageBase::kMsg), msg) << length;
    EXPECT_EQ(WeighUnixPortPath(path + "/", MessageBase::kMsg), msg) << length;
    EXPECT_EQ(WeighUnixPortPath(path, MessageBase::kSquish), kTaken) << length;
    const std::string behindDrive = "D:\\" + std::string(length - 3, 'm');
    EXPECT_EQ(TakenBehindDrive(behindDrive, MessageBase::kMsg), length < 96)
        << length;
    EXPECT_TRUE(TakenBehindDrive(behindDrive, MessageBase::kSquish)) << length;
  }
}

TEST(CompilerPathValueTest, CutAtASemicolonPercentOrNulWithoutBlanksAtTheEnd) {
  EXPECT_EQ(CompilerPathValue("D:/MSG ; old"), "D:/MSG");
  EXPECT_EQ(CompilerPathValue("D:MSG%x"), "D:MSG");
  EXPECT_EQ(CompilerPathValue(std::string_view("D:x\0\\y", 6)), "D:x");
  EXPECT_EQ(CompilerPathValue("D:\\x\t "), "D:\\x\t");
}

TEST(StyleMessageBaseTest, TheLastBaseWordOfTheStyleLineCounts) {
  EXPECT_EQ(StyleMessageBase("HiBit"), std::nullopt);
  EXPECT_EQ(StyleMessageBase("sdm"), MessageBase::kMsg);
  EXPECT_EQ(StyleMessageBase("*.msg HiBit Squish"), MessageBase::kSquish);
}

}  // namespace
}  // namespace tarvelo
