#ifndef TARVELO_READERS_AREA_LIST_AREA_LIST_H_
#define TARVELO_READERS_AREA_LIST_AREA_LIST_H_

#include <string>
#include <string_view>

#include "model/run_state.h"

namespace tarvelo {

// Reads the area list to its end and appends one AreaRecord per area line,
// in file order. An area line begins with ECHOAREA in any case (blanks and
// tabs in front of it passed over, as the area manager passes them), then the
// tag, the group word, an optional access part "^FLAG" and the description
// in double quotes, separated by blanks or tabs (the area manager writes a
// tab behind the group word of the lines it makes):
//
//   ECHOAREA GER.TALK A ^SYS "Allgemeine Diskussion"
//   EchoArea FIDO.TECH   F<TAB>"Technik"<TAB>
//
// The access part's flag is looked up in AccessKeyTable ("/" + key text) and
// then AccessLevelTable (the level text), the later match winning. A line
// without a double quote where the description begins has none, and nothing
// behind the closing quote is read; an area without a description (or with
// a blank alone) gets the run's defaultDescription. Every other line is
// passed over, and so
// is an area line without a tag or group.
//
// `text` is the whole list; the records' texts are views into it, so it must
// outlive `run`. A large list is read in pieces on several threads, the
// areas handed back in file order.
void ReadAreaList(std::string_view text, RunState& run);

// The access text of an area whose flag text is `flag` (the flag word with
// the blank that ends it, as the area line gives it). An empty flag text
// matches no entry: the area gets no access of its own.
std::string LookUpAreaAccess(const RunState& run, std::string_view flag);

// Gives every area the path "[!]": not declared by the tosser (yet).
void MarkAreasNotFound(RunState& run);

}  // namespace tarvelo

#endif  // TARVELO_READERS_AREA_LIST_AREA_LIST_H_
