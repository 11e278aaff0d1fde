// The threaded paths give what one thread gives: every phase that cuts its
// input into pieces is run on four threads over small set-ups whose lines
// are of every kind (of the Squish layout, and of a Husky board), and must
// give the same control file, areas.toml, console lines and warnings as a
// run on one thread, or end the same way.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "model/run_error.h"
#include "platform/parallel.h"
#include "support/in_memory_run.h"
#include "support/tosser_areas.h"
#include "support/tosser_texts.h"

namespace tarvelo {
namespace {

struct GeneratedSetUp {
  std::string config, areas, tosser;
  // The file the tosser's configuration includes, and its area file.
  std::map<std::string, std::string> tosserFiles;
};

// A set-up of `count` areas in a few groups, its lines ended by CR LF, LF or
// CR alone, with remarks, tabs, long lines, doubled tags (also in another
// case), shared names, pass-through areas, base flags, point addresses, late
// ADDRESS lines and, for some seeds, a Ctrl-Z; the tosser's lines are spread
// over its configuration, a file it includes in the middle and its area
// file, their tags in any case.
GeneratedSetUp MakeSetUp(unsigned seed, int count) {
  std::mt19937 random(seed);
  auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const char* ends[] = {"\r\n", "\n", "\r", "\r\n"};
  auto end = [&] { return std::string(ends[pick(4)]); };
  GeneratedSetUp files;
  files.config =
      "ACCESSKEY SYS S\r\nACCESSLEVEL PRIV Privil\r\nEXCLUDE B03\r\n";
  if (seed % 2) files.config += "MAINADDRESS 2:240/1\r\n";
  for (char group : std::string("ABCD")) {
    files.config += std::string("GROUPFLAG ") + group +
                    "\r\nGROUPACCESS Normal\r\nGROUPDESC Net" + group +
                    "\r\nORIGIN Box " + group + "\r\n";
  }
  for (int i = 0; i < count; ++i) {
    // DDDD areas share names cut to five characters.
    const char* groups[] = {"A", "B", "C", "DDDD", "E"};
    std::string group = groups[pick(5)];
    // Some doubled, some in another case.
    std::string tag = (pick(20) == 0 ? "t" : "T") + std::to_string(pick(count));
    const char* flag = pick(10) == 0 ? "^SYS " : pick(10) == 0 ? "^PRIV " : "";
    files.areas += "ECHOAREA " + tag + " " + group + " " + flag + "\"Area " +
                   std::to_string(i) +
                   (pick(20) == 0 ? std::string(300, 'x') : std::string()) +
                   "\"" + end();
    if (pick(7) == 0) files.areas += "; a remark" + end();
  }
  std::string included;
  std::string areaFile = "Generated Mailbox! Sysop" + end();
  const char* bases[] = {"", "", " -$", " -$m500", " -f", " /$ -f", " -F -$"};
  const char* passes[] = {" -0", " /0", " -0x"};
  const char* points[] = {".1", ".0", ".00@fidonet", ""};
  for (int i = 0; i < count; ++i) {
    std::string tag = (pick(4) == 0 ? "t" : "T") + std::to_string(pick(count));
    std::string address = pick(2) ? std::string(pick(2) ? " -p" : " /P") +
                                        "2:240/" + std::to_string(pick(99)) +
                                        points[pick(4)]
                                  : " 2:240/7";
    std::string flags = std::string(bases[pick(7)]) +
                        (pick(12) == 0 ? passes[pick(3)] : "") + address;
    std::string remark = pick(9) == 0 ? " ; remark T1 x" : "";
    int where = pick(3);
    if (where == 2) {
      const char* modifiers[] = {"$", "", "$ ", "#", "$#", "# $"};
      areaFile += std::string(modifiers[pick(6)]) + "/msg/" + tag +
                  (pick(15) == 0 ? "\t" : " ") + tag + flags + remark + end();
      continue;
    }
    std::string line = (pick(10) == 0 ? "  echoarea " : "EchoArea ") + tag +
                       (pick(15) == 0 ? "\t" : " ") + "D:\\MSG\\" + tag +
                       flags + remark;
    (where == 0 ? files.tosser : included) += line + end();
    if (i == count / 2)
      files.tosser += "Address 2:2426/" + std::to_string(seed) + end();
    if (i == count / 3) files.tosser += "  include inc.cfg" + end();
  }
  files.tosser += "AreasBBS tosser.bbs" + end();
  if (seed % 3 == 0) {
    files.tosser.insert(files.tosser.size() * 3 / 4, "\x1a");
    files.areas.insert(files.areas.size() * 4 / 5, "\x1a");
    areaFile.insert(areaFile.size() / 2, "\x1a");
  }
  files.tosserFiles = {{"inc.cfg", included}, {"tosser.bbs", areaFile}};
  return files;
}

TEST(ParallelRunTest, FourThreadsGiveWhatOneGives) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    GeneratedSetUp files = MakeSetUp(seed, 1500);
    InMemoryRunResult one =
        RunInMemory(files.config, files.areas, files.tosser, files.tosserFiles);
    SetPhaseThreadsForTesting(1, 4);
    InMemoryRunResult four =
        RunInMemory(files.config, files.areas, files.tosser, files.tosserFiles);
    SetPhaseThreadsForTesting(0, 0);
    EXPECT_GT(one.controlFile.size(), 10000u) << seed;
    EXPECT_NE(one.warnings.find(" is the name of "), std::string::npos);
    EXPECT_EQ(four.controlFile, one.controlFile) << "seed " << seed;
    EXPECT_EQ(four.areasToml, one.areasToml) << "seed " << seed;
    EXPECT_EQ(four.console, one.console) << "seed " << seed;
    EXPECT_EQ(four.warnings, one.warnings) << "seed " << seed;
  }
}

// The tosser's reading alone, down to what the files do not show: why an
// area has no base.
TEST(ParallelRunTest, TheTosserReadingOnFourThreadsIsTheReadingOnOne) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    GeneratedSetUp files = MakeSetUp(seed, 1500);
    std::vector<std::string> tags;
    for (std::size_t at = 0;
         (at = files.areas.find("ECHOAREA ", at)) != std::string::npos;) {
      at += 9;
      tags.push_back(files.areas.substr(at, files.areas.find(' ', at) - at));
    }
    RunState one = RunWithAreas(tags);
    ReadTosserTexts(files.tosser, one, files.tosserFiles);
    RunState four = RunWithAreas(tags);
    SetPhaseThreadsForTesting(1, 4);
    ReadTosserTexts(files.tosser, four, files.tosserFiles);
    SetPhaseThreadsForTesting(0, 0);
    int counts[2][3] = {};
    for (std::size_t i = 0; i < tags.size(); ++i) {
      const AreaRecord& a = *one.areaTable[i];
      const AreaRecord& b = *four.areaTable[i];
      EXPECT_EQ(b.path, a.path) << seed << " " << a.tag;
      EXPECT_EQ(b.address, a.address) << seed << " " << a.tag;
      EXPECT_EQ(b.base, a.base) << seed << " " << a.tag;
      EXPECT_EQ(b.missing, a.missing) << seed << " " << a.tag;
      ++counts[static_cast<int>(a.base)][static_cast<int>(a.missing)];
    }
    // Every kind is there to be compared.
    EXPECT_GT(counts[0][0], 0) << seed;
    EXPECT_GT(counts[1][0], 0) << seed;
    EXPECT_GT(counts[0][1], 0) << seed;
    EXPECT_GT(counts[0][2], 0) << seed;
  }
}

// A Husky board of `count` areas: a fidoconfig with lines of every kind
// (CR LF or LF ends, a CR inside a line, remarks, continued lines,
// variables, conditions, EchoAreaDefaults blocks, AreaGroups, local and
// netmail areas, -a addresses, pass-through, JAM and group-less areas) and
// a file it includes in the middle; for some seeds a line Husky refuses
// near the end, or an area defined twice.
std::map<std::string, std::string> MakeFidoConfigSetUp(unsigned seed,
                                                       int count) {
  std::mt19937 random(seed);
  auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  auto end = [&] { return std::string(pick(2) ? "\r\n" : "\n"); };
  std::string main = "# Generated fidoconfig" + end() + "Address 2:240/1" +
                     end() + "Address 2:240/5.1" + end() +
                     "set MSG=/var/fido/msg" + end() +
                     "AreaGroup LOKAL T1* T2*" + end() +
                     "AreaGroupDefaults LOKAL -b Squish -g L" + end();
  std::string included;
  std::vector<bool> elses;  // per open if: its else is behind
  for (int i = 0; i < count; ++i) {
    std::string& out = i > count / 3 && i < count / 2 ? included : main;
    if (pick(40) == 0) {
      const char* defaults[] = {
          "-b Squish -g A -d \"Vorgabe\"", "-g B", "OFF", "passthrough -g C",
          "-b Msg -a 2:240/5.1",           ""};
      out += "EchoAreaDefaults " + std::string(defaults[pick(6)]) + end();
    }
    if (pick(60) == 0)
      out += "LocalArea LOCAL" + std::to_string(i) + " [MSG]/l" + end();
    // Each if has at most one else; each endif closes one. The included
    // file has none: it is read only where its include line is.
    const bool conditions = &out == &main;
    if (conditions && pick(50) == 0) {
      out += std::string(pick(4) ? "if [OS]==UNIX" : "ifdef NONE") + end();
      elses.push_back(false);
    }
    if (conditions && !elses.empty() && !elses.back() && pick(50) == 0) {
      out += "else" + end();
      elses.back() = true;
    }
    std::string line =
        "EchoArea T" + std::to_string(i) +
        (pick(12) == 0 ? " passthrough" : " [MSG]/a" + std::to_string(i));
    const char* groups[] = {" -g A", " -g B", " -g DDDD", "", " -g c"};
    line += groups[pick(5)];
    if (pick(10) == 0) line += " -b Jam";
    if (pick(5) == 0) line += " -b msg";
    if (pick(8) == 0) line += " -a 2:240/5.1";
    if (pick(3) == 0) line += " -d \"Area\t" + std::to_string(i) + "  x\"";
    if (pick(9) == 0) line += " \\" + end() + "   -dupecheck del";
    if (pick(11) == 0) line += " 2:240/7 -def";
    if (pick(13) == 0) line.insert(line.size() / 2, "\r");
    if (pick(14) == 0) line += " # a remark -x";
    out += line + end();
    if (conditions && !elses.empty() && pick(15) == 0) {
      out += "endif" + end();
      elses.pop_back();
    }
    if (i == count / 3) out += "include inc.cfg" + end();
  }
  // An if left open at the end is no fault.
  for (std::size_t open = elses.size(); open > 0; --open) main += "endif\n";
  main += "if [module]==hpt\n";
  if (seed % 3 == 1) main += "EchoArea T7 /again -g A" + end();
  if (seed % 3 == 2) main += "EchoArea LATE /late -g A -x" + end();
  return {{"fido.cfg", main}, {"inc.cfg", included}};
}

TEST(ParallelRunTest, FourThreadsReadAFidoConfigAsOneDoes) {
  const std::string config =
      "FIDOCONFIG fido.cfg\r\nGROUPFLAG A\r\nGROUPDESC NetA\r\n"
      "GROUPFLAG B\r\nGROUPDESC NetB\r\nGROUPFLAG DDDD\r\nGROUPDESC NetD\r\n"
      "GROUPFLAG L\r\nGROUPDESC NetL\r\nGROUPFLAG c\r\nGROUPDESC Netc\r\n";
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::map<std::string, std::string> files = MakeFidoConfigSetUp(seed, 1500);
    auto run = [&](std::string& refusal) {
      try {
        return RunFidoConfigInMemory(config, files);
      } catch (const RunError& error) {
        refusal = error.subject + ", line " + std::to_string(error.number) +
                  ": " + error.reason;
        return InMemoryRunResult();
      }
    };
    std::string oneRefusal, fourRefusal;
    InMemoryRunResult one = run(oneRefusal);
    SetPhaseThreadsForTesting(1, 4);
    InMemoryRunResult four = run(fourRefusal);
    SetPhaseThreadsForTesting(0, 0);
    EXPECT_EQ(fourRefusal, oneRefusal) << "seed " << seed;

    if (seed % 3 != 0) {
      EXPECT_NE(oneRefusal, "") << "seed " << seed;
      continue;
    }
    EXPECT_GT(one.controlFile.size(), 10000u) << seed;
    EXPECT_EQ(four.controlFile, one.controlFile) << "seed " << seed;
    EXPECT_EQ(four.areasToml, one.areasToml) << "seed " << seed;
    EXPECT_EQ(four.console, one.console) << "seed " << seed;
    EXPECT_EQ(four.warnings, one.warnings) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tarvelo
