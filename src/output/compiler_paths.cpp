#include "output/compiler_paths.h"

#include <string>

#include "model/ascii_case.h"
#include "output/written_file.h"

namespace tarvelo {
namespace {

// The longest *.MSG path the compiler takes, measured with it: from 96
// characters on, the path and the "/" it adds overrun the 80 bytes of the
// field and what follows it.
constexpr std::size_t kLongestMsgPath = 95;

bool NamesDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':';
}

// Whether the compiler keeps `path` as it stands when it drops a drive:
// it names one and holds no "\" behind it.
bool KeptWithoutCopy(std::string_view path) {
  return NamesDrive(path) && path.find('\\', 2) == std::string_view::npos;
}

// `path` up to its last ":", "\" or "/", or the whole path without any.
std::string_view FolderPart(std::string_view path) {
  const std::size_t last = path.find_last_of(":\\/");
  return last == std::string_view::npos ? path : path.substr(0, last);
}

// `path` as the system gets it from the compiler: without a drive, with
// slashes for backslashes.
std::string OnUnix(std::string_view path) {
  std::string onUnix(path.substr(NamesDrive(path) ? 2 : 0));
  for (char& c : onUnix) {
    if (c == '\\') c = '/';
  }
  return onUnix;
}

// Whether `folder` is the root or the working folder, which are always
// there.
bool AlwaysThere(std::string_view folder) {
  return folder.find_first_not_of('/') == std::string_view::npos;
}

// Drops the one trailing "/" that the compiler drops, where it does: not
// from a path of three characters or less ("C:/").
std::string_view WithoutTrailingSlash(std::string_view path) {
  if (path.size() > 3 && path.back() == '/') path.remove_suffix(1);
  return path;
}

UnixPortPath WeighSquishPath(std::string_view opened) {
  if (KeptWithoutCopy(opened)) return UnixPortPath::kDropsDriveAndCrashes;
  // The base is opened in its folder, which is made where it is missing.
  const std::string onUnix = OnUnix(opened);
  const std::size_t slash = onUnix.rfind('/');
  const std::string_view folder = std::string_view(onUnix).substr(
      0, slash == std::string::npos ? 0 : slash);
  if (KeptWithoutCopy(FolderPart(opened)) && !AlwaysThere(folder)) {
    return UnixPortPath::kCrashesUnlessFolderExists;
  }
  return UnixPortPath::kTaken;
}

UnixPortPath WeighMsgPath(std::string_view opened) {
  if (opened.size() > kLongestMsgPath) return UnixPortPath::kTooLongForMsg;
  if (!NamesDrive(opened)) return UnixPortPath::kTaken;
  // The folder is made by the whole path, drive and all, which fails where
  // a "/" behind the drive names a folder in a folder that is not there.
  std::string_view whole = opened;
  while (!whole.empty() && whole.back() == '/') whole.remove_suffix(1);
  const bool madeByWholePath = whole.find('/', 2) == std::string_view::npos;
  if (KeptWithoutCopy(opened)) {
    return madeByWholePath ? UnixPortPath::kTaken
                           : UnixPortPath::kDropsDriveAndCrashes;
  }
  // With a "\" behind the drive, the folder is looked for first as the
  // system names it.
  if (madeByWholePath || AlwaysThere(OnUnix(opened)) ||
      !KeptWithoutCopy(FolderPart(opened))) {
    return UnixPortPath::kTaken;
  }
  return UnixPortPath::kCrashesUnlessFolderExists;
}

}  // namespace

std::string_view CompilerPathValue(std::string_view path) {
  path = path.substr(0, path.find_first_of(std::string_view(";%\0", 3)));
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  return path;
}

UnixPortPath WeighUnixPortPath(std::string_view value, MessageBase base) {
  // The compiler ends every path in "/", then takes one off again for a
  // Squish base, and one where the path is longer than three characters.
  std::string path(value);
  if (path.empty() || path.back() != '/') path += '/';
  if (base == MessageBase::kSquish) path.pop_back();
  const std::string_view opened = WithoutTrailingSlash(path);
  return base == MessageBase::kSquish ? WeighSquishPath(opened)
                                      : WeighMsgPath(opened);
}

MessageBase CompiledMessageBase(MessageBase base, std::string_view extraStyle) {
  for (std::string_view word : BlankSeparatedWords(extraStyle)) {
    if (EqualIgnoringCase(word, "Squish")) base = MessageBase::kSquish;
    if (EqualIgnoringCase(word, "*.MSG") || EqualIgnoringCase(word, "SDM")) {
      base = MessageBase::kMsg;
    }
  }
  return base;
}

}  // namespace tarvelo
