#ifndef TARVELO_READERS_CONVERTER_CONFIG_H_
#define TARVELO_READERS_CONVERTER_CONFIG_H_

#include "model/run_state.h"
#include "readers/line_reader.h"

namespace tarvelo {

// Reads the converter's own configuration file to its end into the settings,
// the exclusion and access tables and the groups of `run`.
//
// A line that begins with ";" is a comment. Every other line is searched for
// all fifteen keywords, in a fixed order, each as ExtractKeywordValue finds
// it; every keyword with a non-empty value takes effect, so one line can set
// several things. FIDOCONFIG, the newest, takes effect only where no other
// keyword stands before it on its line. Group keywords act on the group of the
// last GROUPFLAG line and do nothing before the first one. Nothing is validated
// or reported.
void ReadConverterConfig(LineSource& in, RunState& run);

}  // namespace tarvelo

#endif  // TARVELO_READERS_CONVERTER_CONFIG_H_
