#ifndef TARVELO_DRIVER_COUNT_WARNINGS_H_
#define TARVELO_DRIVER_COUNT_WARNINGS_H_

// The warnings of counts that do not agree: the group names of the areas
// against the configuration's groups, and an input that holds no area at
// all. The DOS and OS/2 builds keep the German line of the numbering, a BEL
// byte first; the Unix build says in English what differs.

#include <string>

#include "output/ordering.h"

namespace tarvelo {

// The console line for `mismatch`, as the build words it. The DOS and OS/2
// builds' lines, for fewer groups than group names and for more:
//   BEL "Warnung : Nicht alle Areas wurden in der Tarvelo.Cfg definiert !"
//   BEL "Warnung : Es wurden zuviele?! Areas in der Tarvelo.Cfg definiert !"
// The Unix build's, where the areas come from the area list (a fidoconfig's
// areas have "groups (-g)" in place of letters):
//   Warning: the area list has letters A, F, L; the configuration has groups
//   for F, L: add a GROUPFLAG for each letter that has none
//   Warning: the configuration has groups for A, F, L; the area list has
//   letters F, L: remove the GROUPFLAG lines no area uses, unless the area
//   list lost areas
// Long lists end "..., and <n> more".
std::string GroupCountWarning(const GroupCountMismatch& mismatch,
                              bool fromFidoConfig);

// The Unix build's "Warning: <file> holds no area", `file` as the console
// names it.
std::string NoAreaWarning(const std::string& file);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_COUNT_WARNINGS_H_
