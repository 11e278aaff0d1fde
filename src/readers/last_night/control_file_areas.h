#ifndef TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_AREAS_H_
#define TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_AREAS_H_

// The message areas of a control file as the BBS's compiler finds them, for
// what a new control file changes against the one it replaces. Each line
// whose first word is "Msgarea" begins an area, named by its second word;
// a "Tag" line gives the area begun last its tag, and an "ACS", "Desc" (or
// "Description") or "Path" line its access, description or path, the value
// behind the keyword to the line's end (the last such line counts), as the
// compiler takes these lines only inside an area. "MsgDivisionBegin <name>"
// and "MsgDivisionEnd" open and close the division the areas between them
// stand in, nested as the compiler nests them. Keywords are read in any
// case, words are separated by blanks and tabs, a line ends at its LF (a CR
// before it is no part of it), and where the build's compiler reads the
// file as its C library's text file (DOS, OS/2), its first Ctrl-Z ends it;
// the compiler of the BBS's Unix ports reads on behind a Ctrl-Z, as behind
// any other byte. Any other line says nothing of the areas, so any text can
// be read: one without a "Msgarea" line holds none.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/replaced_areas.h"

namespace tarvelo {

// Reads up to `room` bytes of the file from `offset` on into `into`;
// returns fewer only at the file's end. Called on several threads at once.
using ReadTextAt = std::function<std::size_t(std::size_t offset, char* into,
                                             std::size_t room)>;

// Reads the areas of the control file of `size` bytes that `readAt` reads:
// counts them, and lists them (the hash of each tag, where each area
// begins, and the hash of its texts) and the division marks when
// `listAreas`; with `ctrlZEndsText`, up to its first Ctrl-Z. A large file
// is read in pieces on worker threads, each a stretch at a time, so that a
// file of any size costs little memory.
ReplacedAreaTable ReadControlFileAreas(std::size_t size,
                                       const ReadTextAt& readAt, bool listAreas,
                                       bool ctrlZEndsText);

// The same for a control file held in memory.
ReplacedAreaTable ReadControlFileAreas(std::string_view text, bool listAreas,
                                       bool ctrlZEndsText);

// The texts of the area that begins at `at` (a place that
// ReadControlFileAreas gave, with the same `ctrlZEndsText`) in the control
// file that `readAt` reads, or in `text`: all but its division, which
// ControlFileDivisionAt tells.
ReplacedAreaTexts ControlFileAreaTexts(const ReadTextAt& readAt, std::size_t at,
                                       bool ctrlZEndsText);
ReplacedAreaTexts ControlFileAreaTexts(std::string_view text, std::size_t at,
                                       bool ctrlZEndsText);

// Whether `head`, the first bytes of a control file, is the comment line
// this program writes first ("% This list was created by TARVELO", any
// version behind it).
bool IsOwnControlFileHead(std::string_view head);

// How many first bytes IsOwnControlFileHead needs.
constexpr std::size_t kOwnHeadSize = 34;

// The division of the area that begins at `at` in the file `table` lists.
std::string ControlFileDivisionAt(const ReplacedAreaTable& table,
                                  std::size_t at);

}  // namespace tarvelo

#endif  // TARVELO_READERS_LAST_NIGHT_CONTROL_FILE_AREAS_H_
