#ifndef TARVELO_READERS_TOSSER_AREAS_BBS_LINE_H_
#define TARVELO_READERS_TOSSER_AREAS_BBS_LINE_H_

// The lines of the tosser's area file (named by its AreasBBS statement), as
// the tosser reads them:
//
//   No-name BBS * Anytown, Anystate! Joe SysOp
//   $/var/max/spool/msgbase/fido_sysop<TAB>FIDO_SYSOP<TAB><TAB>1:249/303
//
// A ";" begins a remark and a tab is a blank; blank lines are passed over,
// and so is the file's first line that is not blank when it holds a "!"
// (the tosser's origin line). Every other line is the path, the tag and the
// node list. In front of the path stand the modifiers "$" (a Squish base)
// and "#" (a pass-through area), on the path or as words of their own. A
// line names the first area, in AreaTable order, whose tag is the tag word
// in any case; it is left to no area when it has no tag, and passes the
// area through when it has a "#" modifier. The node list is read as the
// flags behind an EchoArea line's path are (area_flags.h), after the "$":
// its "-0" passes the area through, "-$" and "-f" say its base, "-p" gives
// its origin address.

#include <cstddef>
#include <string_view>

#include "readers/tosser/area_flags.h"
#include "readers/tosser/tag_index.h"
#include "readers/tosser/tosser_words.h"

namespace tarvelo {

// True when the cut line `cut` (CutTosserRemarks) is the tosser's origin
// line, as the file's first line that is not blank may be.
bool IsAreasBbsOriginLine(std::string_view cut);

// Cuts and splits a line of the area file, strips the path's modifiers and
// hashes the tag word of a line that names an area.
void PrepareAreasBbsLine(std::string_view text, const TagIndex& index,
                         TosserLine& line);

// Which area the prepared line names, and what it gives it; `none` is the
// size of the area table.
LineTake DecideAreasBbsLine(const TosserLine& line, const TagIndex& index,
                            std::size_t none);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_AREAS_BBS_LINE_H_
