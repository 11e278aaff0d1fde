#ifndef TARVELO_OUTPUT_AREA_PATH_FACTS_H_
#define TARVELO_OUTPUT_AREA_PATH_FACTS_H_

// What the control file's check and the change report find in an area's
// path, told once by the reader that stores the path. Both walk a million
// areas in the file's order, and the paths stand in the order the tosser's
// files gave them: without these facts each walk would wait on the memory
// for the path of almost every area. A path that holds any byte the check
// tells of is read again where it is checked, as any path without facts is.

#include <cstdint>

#include "model/run_state.h"

namespace tarvelo {

// The bits of AreaRecord::pathFacts.
enum PathFact : std::uint8_t {
  kPathFactsKnown = 1,  // the facts below and pathPart hold for the path
  // It holds no control character, ";" or "%" (CheckValueBytes finds none).
  kPathPlain = 2,
  // A plain path that the compiler of the BBS's Unix ports takes for a
  // Squish base, and for a *.MSG base.
  kUnixPortTakesSquish = 4,
  kUnixPortTakesMsg = 8,
};

// Tells the facts of `area.path` into `area.pathFacts` and `area.pathPart`
// (the low half of the path's AreaTextPart as the control file's reader
// takes the value back). Called wherever a reader stores an area's path.
void NoteAreaPath(AreaRecord& area);

// Whether the control file's check of `area`'s path, in the message base
// `base`, finds nothing and needs no look at the path's bytes.
inline bool PathSurelyClean(const AreaRecord& area, MessageBase base,
                            bool unixPortPaths) {
  const std::uint8_t facts = area.pathFacts;
  if ((facts & (kPathFactsKnown | kPathPlain)) !=
      (kPathFactsKnown | kPathPlain)) {
    return false;
  }
  if (!unixPortPaths) return true;
  return (facts & (base == MessageBase::kSquish ? kUnixPortTakesSquish
                                                : kUnixPortTakesMsg)) != 0;
}

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_AREA_PATH_FACTS_H_
