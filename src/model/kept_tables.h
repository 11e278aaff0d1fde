#ifndef TARVELO_MODEL_KEPT_TABLES_H_
#define TARVELO_MODEL_KEPT_TABLES_H_

// What a run keeps of the previous areas.toml of the BBS's next-generation
// fork: the sysop's own tables, as text to write again, and what the fork
// will read in them (for the check of the written file).

#include <cstddef>
#include <string>
#include <vector>

namespace tarvelo {

// A kept [[area]] table, its values as the fork reads them.
struct KeptAreaRecord {
  std::string tag, division, path;
};

struct KeptTables {
  // The kept text, ready to follow the new file's header line: other lines
  // from before the first table, then each kept table after a blank line,
  // with the comments right above it and its own lines byte for byte.
  std::string text;
  // The number (from 1) of the first line the fork's loader refuses (its
  // form, a value it does not read, or a value of the wrong kind), and why,
  // as the end of a sentence; 0 when it reads every line. The file is then
  // not read any further.
  std::size_t badLine = 0;
  std::string badProblem;
  std::vector<std::string> divisionKeys;  // of the kept [[division]] tables
  std::vector<KeptAreaRecord> areas;
};

}  // namespace tarvelo

#endif  // TARVELO_MODEL_KEPT_TABLES_H_
