#ifndef TARVELO_OUTPUT_NAMES_FILE_H_
#define TARVELO_OUTPUT_NAMES_FILE_H_

// The names file a run writes (KEEPNAMES): every line it read, as it
// stands but ending as this build ends a line (a cut last line gains its
// line end), then the lines of the names given tonight. Nothing is ever
// left out: a name once given stays reserved for its tag.

#include <functional>
#include <string_view>

#include "model/kept_names.h"

namespace tarvelo {

// Whether the names file is to be written: on the night it is made, and
// otherwise when its bytes would change.
bool NamesFileChanges(const KeptNameTable& names);

// Hands the bytes of the new names file to `deliver`, in order and in
// pieces; `lineEnd` is this build's line end.
void WriteNamesFile(const KeptNameTable& names, std::string_view lineEnd,
                    const std::function<void(std::string_view)>& deliver);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_NAMES_FILE_H_
