#ifndef TARVELO_TESTS_SUPPORT_TOSSER_TEXTS_H_
#define TARVELO_TESTS_SUPPORT_TOSSER_TEXTS_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "readers/tosser/squish_config.h"

namespace tarvelo {

// The tosser's files as texts by name; the configuration is the one named
// "". Each name is a file of its own; a name missing here is a file that
// is not found. `reads`, when given, collects the names in the order they
// are read.
TosserFiles TosserFilesFromTexts(
    const std::map<std::string, std::string>& texts,
    std::vector<std::string>* reads = nullptr);

// Reads `configuration` and the files it names from `others` as a run
// reads the tosser's set-up; returns the tags the tosser keeps that the
// area list lacks (ReadSquishConfig's).
std::vector<std::string_view> ReadTosserTexts(
    std::string_view configuration, RunState& run,
    const std::map<std::string, std::string>& others = {});

}  // namespace tarvelo

#endif  // TARVELO_TESTS_SUPPORT_TOSSER_TEXTS_H_
