#ifndef TARVELO_TESTS_SUPPORT_TESTED_BUILD_H_
#define TARVELO_TESTS_SUPPORT_TESTED_BUILD_H_

// The build that the tests are linked with ("dos", "os2" or "unix"), as the
// build system names it. A test whose expected value differs between builds
// writes the value for each of them and picks it by this name, not by the
// build profile's field that the code itself consults: a field set wrong
// in one build must fail a test, not change what the test expects.

#include <string_view>

namespace tarvelo {

std::string_view TestedBuild();

}  // namespace tarvelo

#endif  // TARVELO_TESTS_SUPPORT_TESTED_BUILD_H_
