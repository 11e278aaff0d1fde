#ifndef TARVELO_TESTS_SUPPORT_IN_MEMORY_RUN_H_
#define TARVELO_TESTS_SUPPORT_IN_MEMORY_RUN_H_

#include <map>
#include <string>
#include <string_view>

namespace tarvelo {

struct InMemoryRunResult {
  std::string controlFile;
  std::string areasToml;  // the same run written as the fork's areas.toml
  // The configuration's, the tosser's notes ("Note: <tag>"), the
  // numbering's and the skip report's lines, as the build's run prints
  // them, each followed by LF.
  std::string console;
  // What the check says of the control file, then of the areas.toml.
  std::string warnings;
  // Whether each area's texts, as both forms are read back as the replaced
  // file of a later night, give the hash the change report compares with
  // the new file's.
  bool textsReadBack = false;
  // Whether every area is written or skipped, once, and every written area
  // stands in the division of a group whose flag begins with its letter.
  bool decidedByLetter = false;
};

// Runs every phase after the opens, in the driver's order, on three texts
// instead of three files; `tosserFiles` are the files that the tosser's
// configuration includes or names as its area file, by name. Both forms
// are decided over `previousAreasToml`, an areas.toml that the run would
// replace, when it is given: the sysop's own areas in it stay.
InMemoryRunResult RunInMemory(
    std::string_view config, std::string_view areaList,
    std::string_view tosserConfig,
    const std::map<std::string, std::string>& tosserFiles = {},
    std::string_view previousAreasToml = {});

// The same for a Husky board: the converter configuration and the
// fidoconfig named "fido.cfg" among `fidoFiles` (with the files it
// includes), read as the Unix build reads them. The console holds the
// fidoconfig's warnings and that of JAM areas too.
InMemoryRunResult RunFidoConfigInMemory(
    std::string_view config,
    const std::map<std::string, std::string>& fidoFiles);

}  // namespace tarvelo

#endif  // TARVELO_TESTS_SUPPORT_IN_MEMORY_RUN_H_
