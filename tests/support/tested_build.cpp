#include "support/tested_build.h"

namespace tarvelo {

// Compiled once for each test executable, with the name of its build.
std::string_view TestedBuild() { return TARVELO_TESTED_BUILD; }

}  // namespace tarvelo
