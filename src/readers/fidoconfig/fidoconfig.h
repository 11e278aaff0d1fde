#ifndef TARVELO_READERS_FIDOCONFIG_FIDOCONFIG_H_
#define TARVELO_READERS_FIDOCONFIG_FIDOCONFIG_H_

// A Husky board's areas: its fidoconfig read as hpt reads it, as area list
// and tosser's configuration in one. Each echo area that hpt tosses becomes
// an area record, in file order, as an area line of the area list and the
// tosser's line for it would make it, so that nothing after the readers
// knows where an area came from:
//
// - tag: the EchoArea line's tag; name: the first five characters of its
//   -g group (an area without one has an empty name and belongs to no
//   group); description: its -d text, or "Keine Beschreibung verfuegbar";
//   no access text;
// - path and base: the line's path and its Squish or *.MSG base; a
//   pass-through area, a JAM base (which the BBS cannot read) and an area
//   without group keep the path "[!]" and say why in `missing`;
// - address: the -a address, else the main address (MAINADDRESS, else the
//   fidoconfig's first Address).
//
// A line that Husky refuses ends the run (RunError kRefusedLine), and so
// does an area whose tag an earlier echo or local area has, in any case.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/run_state.h"
#include "readers/fidoconfig/preprocessor.h"

namespace tarvelo {

// What a reading leaves besides the records.
struct FidoConfigReading {
  // The files the records view: they must outlive the run's records.
  std::vector<std::shared_ptr<const void>> holders;
  std::size_t jamAreas = 0;  // echo areas in a JAM base
};

// Tells a warning of the reading, without "Warning: ".
using FidoConfigWarn = std::function<void(const std::string& text)>;

// Reads the fidoconfig at `path` and the files it includes through `files`
// (each announced by its own progress line, as the tosser's files are) and
// appends its echo areas to `run`, telling its warnings to `warn` in file
// order as it goes. A large file is read on worker threads, and what its
// lines decide is handed back in file order.
FidoConfigReading ReadFidoConfig(const std::string& path,
                                 const TosserFiles& files,
                                 const FidoConfigSystem& system, RunState& run,
                                 const FidoConfigWarn& warn);

// The console warning (without "Warning: ") for `count` JAM areas, or an
// empty text for none.
std::string JamAreasWarning(std::size_t count);

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_FIDOCONFIG_H_
