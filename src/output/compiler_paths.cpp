#include "output/compiler_paths.h"

#include "model/ascii_case.h"
#include "model/byte_scan.h"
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

bool IsSlash(char c) { return c == '/' || c == '\\'; }

// Whether the compiler keeps `path` as it stands when it drops a drive:
// it names one and holds no "\" behind it.
bool KeptWithoutCopy(std::string_view path) {
  return NamesDrive(path) && path.find('\\', 2) == std::string_view::npos;
}

// `path` up to its last ":", "\" or "/", or the whole path without any.
std::string_view FolderPart(std::string_view path) {
  for (std::size_t at = path.size(); at > 0; --at) {
    if (path[at - 1] == ':' || IsSlash(path[at - 1])) {
      return path.substr(0, at - 1);
    }
  }
  return path;
}

// Whether `path` (with a drive) names the root or the working folder as the
// system gets it from the compiler, without the drive and with slashes:
// folders that are always there.
bool NamesRootOrWorkingFolder(std::string_view path) {
  for (std::size_t at = 2; at < path.size(); ++at) {
    if (!IsSlash(path[at])) return false;
  }
  return true;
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
  std::string_view folder = opened;
  while (!folder.empty() && !IsSlash(folder.back())) folder.remove_suffix(1);
  if (!folder.empty()) folder.remove_suffix(1);
  if (KeptWithoutCopy(FolderPart(opened)) &&
      !NamesRootOrWorkingFolder(folder)) {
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
  if (madeByWholePath || NamesRootOrWorkingFolder(opened) ||
      !KeptWithoutCopy(FolderPart(opened))) {
    return UnixPortPath::kTaken;
  }
  return UnixPortPath::kCrashesUnlessFolderExists;
}

}  // namespace

std::string_view CompilerPathValue(std::string_view path) {
  const char* end = path.data() + path.size();
  for (const char* at = FindControlByte<true>(path.data(), end); at < end;
       at = FindControlByte<true>(at + 1, end)) {
    if (*at == ';' || *at == '%' || *at == '\0') {
      path = path.substr(0, static_cast<std::size_t>(at - path.data()));
      break;
    }
  }
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  return path;
}

bool SurelyTaken(std::string_view path, MessageBase base) {
  return !NamesDrive(path) &&
         (base == MessageBase::kSquish || path.size() <= kLongestMsgPath);
}

bool TakenBehindDrive(std::string_view path, MessageBase base) {
  return path.size() > 2 && path[1] == ':' && path[2] == '\\' &&
         path.back() != ' ' && path.back() != '/' &&
         (base == MessageBase::kSquish || path.size() <= kLongestMsgPath);
}

UnixPortPath WeighUnixPortPath(std::string_view value, MessageBase base) {
  if (SurelyTaken(value, base)) return UnixPortPath::kTaken;
  // The compiler ends every path in "/" and takes one off again for a
  // Squish base, then one more where the path is longer than three
  // characters. A *.MSG path of two characters, which keeps the "/", is
  // weighed alike without it.
  if (base == MessageBase::kSquish && value.ends_with('/')) {
    value.remove_suffix(1);
  }
  const std::string_view opened = WithoutTrailingSlash(value);
  // A "\" right behind the drive, as a DOS or OS/2 tosser writes its paths:
  // the path holds it, and so does any part of it up to a later "\" or
  // "/"; a part up to the drive alone names the root.
  if (opened.size() > 2 && opened[2] == '\\' &&
      (base == MessageBase::kSquish || opened.size() <= kLongestMsgPath)) {
    return UnixPortPath::kTaken;
  }
  return base == MessageBase::kSquish ? WeighSquishPath(opened)
                                      : WeighMsgPath(opened);
}

std::optional<MessageBase> StyleMessageBase(std::string_view extraStyle) {
  std::optional<MessageBase> base;
  for (std::string_view word : BlankSeparatedWords(extraStyle)) {
    if (EqualIgnoringCase(word, "Squish")) base = MessageBase::kSquish;
    if (EqualIgnoringCase(word, "*.MSG") || EqualIgnoringCase(word, "SDM")) {
      base = MessageBase::kMsg;
    }
  }
  return base;
}

}  // namespace tarvelo
