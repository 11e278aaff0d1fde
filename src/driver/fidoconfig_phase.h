#ifndef TARVELO_DRIVER_FIDOCONFIG_PHASE_H_
#define TARVELO_DRIVER_FIDOCONFIG_PHASE_H_

#include <string>

#include "model/run_state.h"
#include "readers/fidoconfig/fidoconfig.h"

namespace tarvelo {

// The phase that reads a Husky board's areas, in place of the area list
// and the tosser's configuration: a warning when the converter
// configuration `configPath` also names those files (they are not read),
// the fidoconfig that FIDOCONFIG names and the files it includes, each
// after its progress line (and the warning of a last line without line
// end), as Husky reads them on this build's system, and the warning of JAM
// areas. The result holds the files the records view.
FidoConfigReading ReadFidoConfigPhase(const std::string& configPath,
                                      RunState& run);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_FIDOCONFIG_PHASE_H_
