#ifndef TARVELO_READERS_TOSSER_TOSSER_READING_H_
#define TARVELO_READERS_TOSSER_TOSSER_READING_H_

// The lines of the tosser's files applied to the areas as a one-by-one
// reading would apply them: the last line that takes an area decides its
// path and address, also across files, the last that says its base
// decides its base, and the first ADDRESS line gives the main address. A
// large span of lines is read in pieces on worker threads; every line
// carries its place in the whole reading, so that the pieces may finish in
// any order.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_state.h"
#include "readers/tosser/tag_index.h"

namespace tarvelo {

// Told of a range [from, to) of an input that has been read.
using ForgetBytes = std::function<void(std::size_t from, std::size_t to)>;

// The two kinds of tosser file, each with its own line rules.
enum class TosserFileKind {
  kConfiguration,  // echo_area_line.h: the configuration and its Includes
  kAreasBbs,       // areas_bbs_line.h: the file AreasBBS names
};

// What the lines read so far did to one area. The fields a line reads and
// writes share one cache line: the areas are reached in no order.
struct alignas(16) AreaLines {
  std::uint64_t lastLine = 0;       // the place of the last line that took it
  std::uint64_t lastBase : 62 = 0;  // of the last that said its base
  // Whether that last line left it the main address.
  std::uint64_t takesMainAddress : 1 = 0;
  // Whether a line passed it through.
  std::uint64_t passedThrough : 1 = 0;
};

struct TosserReading {
  RunState* run = nullptr;
  TagIndex index;
  std::vector<AreaLines> areas;  // by table position; places 0: none
  // Lines of different pieces may take one area at once.
  std::vector<std::mutex> locks = std::vector<std::mutex>(256);
  bool wantsMainAddress = false;
  // The place of the next line to be read, counted over all files.
  std::uint64_t nextPlace = 1;
  // The tags of the lines read so far, in order, that keep an area which
  // no area of the list has (its tag in any case): not pass-through. They
  // view the run's area texts.
  std::vector<std::string_view> unlisted;
};

// Prepares the reading of the tosser's files for the areas of `run`.
void StartTosserReading(RunState& run, TosserReading& reading);

// Reads the lines of `text` that start in [from, to), by the rules of
// `kind`, after every line read so far; the line that starts at
// `passOver` (none: text.size()) is passed over. `forget`, when given, is
// told of each range that is read and not needed again.
void ReadTosserLines(TosserReading& reading, TosserFileKind kind,
                     std::string_view text, std::size_t from, std::size_t to,
                     std::size_t passOver, const ForgetBytes& forget);

// Gives every area whose last line gave no address of its own the main
// address, as it stands now that every file is read, and says of every
// area that no line took why it has none, as far as the lines tell
// (MissingBase).
void FinishTosserReading(TosserReading& reading);

}  // namespace tarvelo

#endif  // TARVELO_READERS_TOSSER_TOSSER_READING_H_
