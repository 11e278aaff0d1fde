#include "platform/environment.h"

#include <cstdlib>

namespace tarvelo {

std::optional<std::string> EnvironmentValue(const std::string& name) {
  // Nothing in the program changes its environment, so reading it on
  // several threads at once is safe.
  const char* value =
      std::getenv(name.c_str());  // NOLINT(concurrency-mt-unsafe)
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace tarvelo
