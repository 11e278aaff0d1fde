#ifndef TARVELO_READERS_CONVERTER_CONFIG_CONVERTER_CONFIG_H_
#define TARVELO_READERS_CONVERTER_CONFIG_CONVERTER_CONFIG_H_

#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"
#include "readers/line_reader.h"

namespace tarvelo {

// Reads the converter's own configuration file to its end into the settings,
// the exclusion and access tables and the groups of `run`.
//
// A line that begins with ";" is a comment. Every other line is searched for
// all eighteen keywords, in a fixed order, each as ExtractKeywordValue finds
// it; every keyword with a non-empty value takes effect, so one line can set
// several things. FIDOCONFIG, SKIPTAG, DEFAULTDESC and KEEPNAMES, the
// newest, take effect only where no other keyword stands before them on
// their line. Group keywords act on the group of the last GROUPFLAG line and
// do nothing before the first one.
// Nothing is validated.
//
// Returns what the sysop may not have meant, as console lines for the file
// `configName`, each beginning "Warning: ": in the order of the lines
// (numbered as they are read, from 1), what TellWhatTheLineMeant tells of
// each, then, unless FIDOCONFIG names the areas, each of SQAVERWPATH and
// SQUISHPATH that the file leaves empty ("...: no <KEYWORD>: the <file> is
// read from standard input"). They change nothing that is read; but where a
// line's own text is told of, `configName` joins run.filesNotAsWritten.
std::vector<std::string> ReadConverterConfig(LineSource& in, RunState& run,
                                             std::string_view configName);

}  // namespace tarvelo

#endif  // TARVELO_READERS_CONVERTER_CONFIG_CONVERTER_CONFIG_H_
