#ifndef TARVELO_MODEL_KEPT_NAMES_H_
#define TARVELO_MODEL_KEPT_NAMES_H_

// The names that areas keep from night to night (KEEPNAMES <file>): the
// names file, one line "<name> <tag>" for every name a tag has been given.
// A line stays once it is written, also when its area goes or moves to
// another group, so that its name is never given to another echo; an area
// that comes back finds its name again.
//
// Invariants: `lines` holds the lines of `text` that read as a name and a
// tag, in file order, each by where it begins in `text` and the TagHash of
// its tag. `text` is the names file as read (or, on the night it is made,
// the lines taken from the file the run replaces); it lives as long as the
// table, held by whoever read it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct NameLineRecord {
  std::uint64_t tagHash;
  std::size_t at;  // where the line begins in the text
};

struct KeptNameTable {
  std::string_view text;
  std::vector<NameLineRecord> lines;
  // The first line (from 1) that holds something other than a name of at
  // most five characters and a tag, and how many such lines there are; 0
  // when every line reads. Such a line gives no name and is written again
  // as it stands.
  std::size_t badLine = 0;
  std::size_t badLines = 0;
  // The last line has no line end: the file may have been cut short.
  bool cut = false;
  // Every line of `text` ends as this build writes a line (LF, or CR LF in
  // the DOS and OS/2 builds), so the text is written again as it stands.
  bool endsAsWritten = true;
  // The names file is made tonight: its lines are those of the file the run
  // replaces, which holds none of the areas it leaves out.
  bool madeTonight = false;
  // The lines of the names given tonight, with this build's line ends, in
  // the order of the areas.
  std::string newLines;
};

}  // namespace tarvelo

#endif  // TARVELO_MODEL_KEPT_NAMES_H_
