#ifndef TARVELO_PLATFORM_ENVIRONMENT_H_
#define TARVELO_PLATFORM_ENVIRONMENT_H_

// The process's environment, which a fidoconfig may read ("[HOME]").

#include <optional>
#include <string>

namespace tarvelo {

// The value of the environment variable `name`, as written (the system's
// case), or nothing when there is none.
std::optional<std::string> EnvironmentValue(const std::string& name);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_ENVIRONMENT_H_
