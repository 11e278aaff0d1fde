#ifndef TARVELO_OUTPUT_COMPILER_PATHS_H_
#define TARVELO_OUTPUT_COMPILER_PATHS_H_

// The area paths that the control file compiler of the BBS's Unix ports
// crashes on, as measured with it. Before it hands a path to the system it
// drops a drive ("X:", any character before the colon) and makes its
// backslashes slashes; where no backslash is behind the drive, it then
// frees a pointer it never allocated. It opens a Squish base by its path,
// and where the base's folder is missing, makes the folder by the path up
// to its last ":", "\" or "/". A *.MSG base is a folder: it looks for it
// (by the system's name for it where a "\" is behind the drive), makes it
// by the whole path, drive and all, and where that fails, by the path up
// to its last ":", "\" or "/"; and it copies the path into a field of 80
// bytes. A folder whose own name holds a drive's colon is taken to be
// there nowhere. The DOS and OS/2 compilers read the drive letter and crash
// on none of these.
//
// What the compiler reads as the path is the value of the Path line cut at
// its first ";" or "%" (or NUL), without the blanks at its end.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/run_state.h"

namespace tarvelo {

enum class UnixPortPath : std::uint8_t {
  kTaken,
  // It drops the drive and crashes, whatever folders exist.
  kDropsDriveAndCrashes,
  // A *.MSG path of 96 characters or more: it writes past the field.
  kTooLongForMsg,
  // A Squish base whose folder is missing: it crashes making the folder,
  // which the check cannot see from here.
  kCrashesUnlessFolderExists,
};

// The path as the compiler reads it from the Path line of `path`.
std::string_view CompilerPathValue(std::string_view path);

// Whether the compiler of the Unix ports surely takes `path` (as written,
// before CompilerPathValue) in the message base `base`: it names no drive,
// and a *.MSG path is short enough. Most paths are told so at once.
bool SurelyTaken(std::string_view path, MessageBase base);

// Whether `path` (as written, holding no byte CompilerPathValue cuts at)
// has a "\" right behind its drive, as a DOS or OS/2 tosser writes its
// paths, and ends in no blank or "/" that the compiler takes off: the
// compiler of the Unix ports then takes it in a Squish base, and in a *.MSG
// base where it is short enough. Most paths with a drive are told so at
// once.
bool TakenBehindDrive(std::string_view path, MessageBase base);

// What the compiler of the Unix ports does with the path `value` (as
// CompilerPathValue gives it) of an area of the message base `base`.
UnixPortPath WeighUnixPortPath(std::string_view value, MessageBase base);

// The message base that the words `extraStyle` at the end of an area's
// Style line give it, where they name one: the last word "Squish", "*.MSG"
// or "SDM" among them (in any case), which the compiler takes over the
// base the line begins with.
std::optional<MessageBase> StyleMessageBase(std::string_view extraStyle);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_COMPILER_PATHS_H_
