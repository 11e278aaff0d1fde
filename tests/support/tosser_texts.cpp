/*
 * Serves a map of texts to the tosser's readers as if they were files: one function tells a name's
 * identity, the other opens it.
 */
#include "support/tosser_texts.h"

#include <iterator>
#include <memory>

#include "model/run_error.h"

namespace tarvelo {

TosserFiles TosserFilesFromTexts(
    const std::map<std::string, std::string>& texts,
    std::vector<std::string>* reads) {
  auto known =
      std::make_shared<const std::map<std::string, std::string>>(texts);
  return {[known](const std::string& path) -> std::optional<FileIdentity> {
            auto found = known->find(path);
            if (found == known->end()) return std::nullopt;
            // The place in the sorted map tells files apart: the second name gets 1.
            return FileIdentity{1, static_cast<std::uint64_t>(
                                       std::distance(known->begin(), found))};
          },
          [known, reads](const std::string& path) {
            // Noted before the look-up, so a name that is not found is listed too.
            if (reads) reads->push_back(path);
            auto found = known->find(path);
            if (found == known->end()) throw FileError(2);
            return TosserFile{found->second, {}, known};
          }};
}

std::vector<std::string_view> ReadTosserTexts(
    std::string_view configuration, RunState& run,
    const std::map<std::string, std::string>& others) {
  std::map<std::string, std::string> texts = others;
  // Replaces any text that `others` holds under the name the reading starts from.
  texts[""] = std::string(configuration);
  return ReadSquishConfig("", TosserFilesFromTexts(texts), run);
}

}  // namespace tarvelo
