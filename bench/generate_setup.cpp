// Writes a realistic set-up of N areas in G groups into a folder: the
// converter configuration (tarvelo.cfg), the area list (areas.bbs) and the
// tosser's configuration (squish.cfg, its lines in shuffled order). With
// the layout "split", squish.cfg holds only the address, an Include of
// echoareas.cfg with the EchoArea lines of half the areas, and an AreasBBS
// line naming tosser.bbs, which declares the other half. With the layout
// "fidoconfig", the same areas are a Husky board's: tarvelo.cfg names the
// fidoconfig "config", whose EchoArea lines stand in blocks of one
// EchoAreaDefaults line per group, half of them in the file "areas.cfg"
// that it includes.
//
//   generate_setup FOLDER AREAS GROUPS [SEED [LAYOUT]]
//
// Tags run to about 20 characters and descriptions to about 40; every 50th
// area has a key flag and every 77th a level flag; every 500th area is passed
// through (-0) and every 997th is unknown to the tosser; one area is
// excluded. Half of the groups give their areas a -p address, the others a
// bare node list.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

FILE* OpenOut(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::perror(path.c_str());
    std::exit(1);
  }
  return file;
}

// The areas of the other layouts as a Husky board's fidoconfig: one block
// per group, its EchoAreaDefaults giving base, group, links and, for half
// of the groups, an -a address; every 500th area passed through, and those
// that the tosser of the other layouts does not know in a JAM base.
void WriteFidoConfig(const std::string& folder, long areas, int groups) {
  FILE* main = OpenOut(folder + "/config");
  std::fprintf(main,
               "# Generated fidoconfig\r\nName Generated Mailbox\r\n"
               "Address 2:240/1\r\nAddress 21:100/1@othernet\r\n");
  for (int g = 0; g < groups; g += 2) {
    std::fprintf(main, "Address 2:240/%d\r\n", 10 + g);
  }
  std::fprintf(main,
               "set MSGBASE=D:\\MSG\r\nNetmailArea NETMAIL "
               "[MSGBASE]\\NETMAIL -b Squish\r\n");
  FILE* included = OpenOut(folder + "/areas.cfg");
  for (int g = 0; g < groups; ++g) {
    FILE* out = g < groups / 2 ? main : included;
    char group = kLetters[g];
    std::fprintf(out,
                 "EchoAreaDefaults -b Squish -g %c -dupeCheck move "
                 "-dupeHistory 11 2:240/100 2:240/101",
                 group);
    if (g % 2 == 0) std::fprintf(out, " -a 2:240/%d", 10 + g);
    std::fprintf(out, "\r\n");
    for (long i = g; i < areas; i += groups) {
      if (i % 500 == 11) {
        std::fprintf(out,
                     "EchoArea NET%c.ECHO.AREA%07ld passthrough -d "
                     "\"Discussion of topic %07ld in network %c\"\r\n",
                     group, i, i, group);
        continue;
      }
      std::fprintf(out,
                   "EchoArea NET%c.ECHO.AREA%07ld D:\\MSG\\%c\\A%07ld -d "
                   "\"Discussion of topic %07ld in network %c\"%s 2:240/102 "
                   "2:240/103\r\n",
                   group, i, group, i, i, group, i % 997 == 3 ? " -b Jam" : "");
    }
    if (g + 1 == groups / 2) std::fprintf(main, "include areas.cfg\r\n");
  }
  std::fprintf(main, "EchoAreaDefaults OFF\r\n");
  std::fclose(included);
  std::fclose(main);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: generate_setup FOLDER AREAS GROUPS [SEED [LAYOUT]]\n");
    return 2;
  }
  std::string folder = argv[1];
  long areas = std::atol(argv[2]);
  int groups = std::clamp(std::atoi(argv[3]), 1, 52);
  unsigned seed = argc > 4 ? static_cast<unsigned>(std::atol(argv[4])) : 1;
  const bool split = argc > 5 && std::string(argv[5]) == "split";
  const bool husky = argc > 5 && std::string(argv[5]) == "fidoconfig";

  FILE* config = OpenOut(folder + "/tarvelo.cfg");
  std::fprintf(config, "; Generated set-up: %ld areas in %d groups\r\n%s",
               areas, groups,
               husky ? "FIDOCONFIG config\r\n"
                     : "SQAVERWPATH areas.bbs\r\nSQUISHPATH squish.cfg\r\n");
  std::fprintf(config,
               "MSGAREACTL msgarea.ctl\r\nMAINADDRESS 2:240/1\r\n"
               "ACCESSKEY SYS S\r\nACCESSLEVEL PRIV Privil\r\n"
               "EXCLUDE %c03\r\n",
               kLetters[1 % groups]);
  for (int g = 0; g < groups; ++g) {
    std::fprintf(config,
                 "GROUPFLAG %c\r\nGROUPACCESS Normal\r\n"
                 "GROUPDESC Network%c\r\nORIGIN Generated Mailbox, net %c\r\n",
                 kLetters[g], kLetters[g], kLetters[g]);
    if (g % 2) std::fprintf(config, "EXTRASTYLE HiBit\r\n");
  }
  std::fclose(config);
  if (husky) {
    WriteFidoConfig(folder, areas, groups);
    return 0;
  }

  FILE* list = OpenOut(folder + "/areas.bbs");
  std::fprintf(list, "; Generated area list\r\n");
  for (long i = 0; i < areas; ++i) {
    char group = kLetters[i % groups];
    const char* flag = i % 50 == 7 ? "^SYS " : i % 77 == 5 ? "^PRIV " : "";
    std::fprintf(list,
                 "ECHOAREA NET%c.ECHO.AREA%07ld %c %s\"Discussion of topic "
                 "%07ld in network %c\"\r\n",
                 group, i, group, flag, i, group);
  }
  std::fclose(list);

  std::vector<long> order(static_cast<std::size_t>(areas));
  std::iota(order.begin(), order.end(), 0L);
  std::mt19937 random(seed);
  std::shuffle(order.begin(), order.end(), random);
  FILE* tosser = OpenOut(folder + "/squish.cfg");
  std::fprintf(tosser,
               "; Generated tosser configuration\r\nAddress 2:240/1\r\n"
               "Address 21:100/1@othernet\r\nOrigin Generated Mailbox\r\n");
  FILE* echoAreas = tosser;
  FILE* areaFile = nullptr;
  if (split) {
    std::fprintf(tosser, "Include echoareas.cfg\r\nAreasBBS tosser.bbs\r\n");
    echoAreas = OpenOut(folder + "/echoareas.cfg");
    areaFile = OpenOut(folder + "/tosser.bbs");
    std::fprintf(areaFile, "Generated Mailbox ! Sysop\r\n");
  }
  long line = 0;
  for (long i : order) {
    if (i % 997 == 3) continue;  // unknown to the tosser
    int g = static_cast<int>(i % groups);
    char group = kLetters[g];
    const char* passThrough = i % 500 == 11 ? " -0" : "";
    if (areaFile && line++ % 2 == 1) {
      // The same area as a line of the tosser's area file.
      std::fprintf(areaFile, "$D:\\MSG\\%c\\A%07ld NET%c.ECHO.AREA%07ld%s ",
                   group, i, group, i, passThrough);
      if (g % 2 == 0) {
        std::fprintf(areaFile, "-p2:240/%d.0 2:240/100 2:240/101 2:240/102\r\n",
                     10 + g);
      } else {
        std::fprintf(areaFile, "2:240/100 2:240/101 2:240/102 2:240/103\r\n");
      }
      continue;
    }
    if (g % 2 == 0) {
      std::fprintf(echoAreas,
                   "EchoArea NET%c.ECHO.AREA%07ld D:\\MSG\\%c\\A%07ld -$%s "
                   "-p2:240/%d.0 2:240/100 2:240/101 2:240/102\r\n",
                   group, i, group, i, passThrough, 10 + g);
    } else {
      std::fprintf(echoAreas,
                   "EchoArea NET%c.ECHO.AREA%07ld D:\\MSG\\%c\\A%07ld -$%s "
                   "2:240/100 2:240/101 2:240/102 2:240/103\r\n",
                   group, i, group, i, passThrough);
    }
  }
  if (split) {
    std::fclose(echoAreas);
    std::fclose(areaFile);
  }
  std::fclose(tosser);
  return 0;
}
