/*
 * Turns troublesome bytes in a control file value, and paths that crash the compiler of the Unix
 * ports, into findings. AddValueByteFindings reports a cutting character first and then hands the
 * same value to AddControlByteFindings, so a value can yield two findings, but at most one for its
 * control characters. CheckUnixPortPath and UnixPortTakesPath weigh a path through the same steps,
 * which keeps their answers in line. Nothing is kept between calls: results leave through
 * `findings` or the return value.
 */
#include "output/control_file_values.h"

#include <string>

#include "model/byte_scan.h"
#include "output/compiler_paths.h"

namespace tarvelo {
namespace {

// The ";" or "%" that cuts a value, or 0 when it holds neither.
char Cutter(std::string_view value) {
  const char* end = value.data() + value.size();
  const char* at = FindEitherByte(value.data(), end, ';', '%');
  return at == end ? 0 : *at;
}

// A control character as a sysop types it: "Ctrl-Z (byte 26)".
std::string ControlName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  std::string name;
  if (byte == 0) {
    name = "NUL";
  } else if (byte == 27) {
    name = "Esc";
  } else if (byte == 127) {
    name = "Del";
  } else {
    // Bytes 1 to 26 give their letter: "@" is 64, so byte 26 gives 90, "Z". NUL and Del need the
    // names above, as the sum would give "@" for 0 and 191, beyond ASCII, for 127.
    name = std::string("Ctrl-") + static_cast<char>('@' + byte);
  }
  return name + " (byte " + std::to_string(byte) + ")";
}

}  // namespace

bool AddValueByteFindings(Findings& findings, std::string_view subject,
                          std::string_view what, std::string_view value,
                          std::string_view lines, bool ctrlZEndsFile) {
  const char* end = value.data() + value.size();
  if (FindControlByte<true>(value.data(), end) == end) return false;
  // Only the first of the two is named: in "a;b%c" the ";" already costs the line its rest, so the
  // "%" is not told.
  if (char cutter = Cutter(value)) {
    findings.Add(subject,
                 Quoted(std::string(1, cutter)) + " in the " +
                     std::string(what) + ", the BBS compiler cuts " +
                     std::string(lines) + " there",
                 FindingWeight::kTaken);
  }
  AddControlByteFindings(findings, subject, what, value, lines, ctrlZEndsFile);
  return true;
}

void AddControlByteFindings(Findings& findings, std::string_view subject,
                            std::string_view what, std::string_view value,
                            std::string_view lines, bool ctrlZEndsFile) {
  const char* end = value.data() + value.size();
  const char* first = FindControlByte(value.data(), end);
  if (first == end) return;
  const std::string in = " in the " + std::string(what) + ", ";
  // One line for the value, of what weighs most in it.
  const char* ctrlZ = nullptr;
  const char* nul = nullptr;
  // Starts each search one byte on, or it would find the same byte forever. The first Ctrl-Z and
  // the first NUL are noted wherever they stand, even behind other control characters.
  for (const char* at = first; at < end; at = FindControlByte(at + 1, end)) {
    if (*at == '\x1a' && !ctrlZ) ctrlZ = at;
    if (*at == '\0' && !nul) nul = at;
  }
  // Weight goes before position. For a tab followed by a Ctrl-Z the finding names the Ctrl-Z when
  // it ends the file; otherwise, with no NUL in the value, it names the tab, the first one found.
  if (ctrlZ && ctrlZEndsFile) {
    findings.Add(subject,
                 ControlName(*ctrlZ) + in +
                     "the BBS compiler reads it as the end of the file",
                 FindingWeight::kNotTaken);
  } else if (nul) {
    findings.Add(subject,
                 ControlName(*nul) + in + "the BBS compiler cuts " +
                     std::string(lines) + " there",
                 FindingWeight::kTaken);
  } else {
    findings.Add(
        subject,
        ControlName(*first) + in + "the BBS compiler keeps it as it stands",
        FindingWeight::kTaken);
  }
}

namespace {

// The path as the compiler reads it: a path without stops needs only its
// blanks at the end taken off.
std::string_view UnixPortValue(std::string_view path, bool holdsStops) {
  if (holdsStops) return CompilerPathValue(path);
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  return path;
}

}  // namespace

bool UnixPortTakesPath(std::string_view path, MessageBase base,
                       bool holdsStops) {
  // True for kTaken alone: a path that crashes only while its folder is missing gives false here,
  // although CheckUnixPortPath adds no more than a note for it.
  return SurelyTaken(path, base) ||
         WeighUnixPortPath(UnixPortValue(path, holdsStops), base) ==
             UnixPortPath::kTaken;
}

void CheckUnixPortPath(Findings& findings, std::string_view tag,
                       std::string_view path, MessageBase base,
                       bool holdsStops) {
  // Asked of the path as written, before UnixPortValue shortens it, just as in UnixPortTakesPath.
  // Change both together, or one may accept a path that the other reports.
  if (SurelyTaken(path, base)) return;
  const std::string_view value = UnixPortValue(path, holdsStops);
  // The findings quote `value`, the text that was weighed, so blanks taken off the end don't show
  // in them.
  switch (WeighUnixPortPath(value, base)) {
    case UnixPortPath::kTaken:
      return;
    case UnixPortPath::kDropsDriveAndCrashes:
      findings.Add(
          tag,
          (base == MessageBase::kSquish
               ? "path " + Quoted(value) + " has no \"\\\" behind its drive"
               : "*.MSG path " + Quoted(value) +
                     " has no \"\\\" between its drive and its "
                     "last \"/\" or \"\\\"") +
              ", the BBS compiler drops the drive and crashes",
          FindingWeight::kNotTaken);
      return;
    case UnixPortPath::kTooLongForMsg:
      findings.Add(tag,
                   "*.MSG path " + Quoted(value) +
                       " of 96 characters or more, the BBS compiler crashes "
                       "on it",
                   FindingWeight::kNotTaken);
      return;
    case UnixPortPath::kCrashesUnlessFolderExists:
      findings.Add(tag,
                   "the BBS compiler crashes on path " + Quoted(value) +
                       " unless its folder exists",
                   FindingWeight::kNote);
      return;
  }
}

}  // namespace tarvelo
