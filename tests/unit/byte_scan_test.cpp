#include "model/byte_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

// Every length a text may have against the sixteen bytes looked at together,
// and every place of the byte looked for in it.
TEST(FindControlByteTest, FindsTheFirstStopByteWhereverItStands) {
  for (std::size_t length = 0; length <= 40; ++length) {
    const std::string plain(length, 'x');
    EXPECT_EQ(FindControlByte(plain.data(), plain.data() + length),
              plain.data() + length);
    for (std::size_t at = 0; at < length; ++at) {
      for (char stop : {'\x1a', '\0', '\x7f', ';', '\t'}) {
        std::string text = plain;
        text[at] = stop;
        const char* end = text.data() + length;
        const bool control = stop != ';' && stop != '\t';
        EXPECT_EQ(FindControlByte(text.data(), end),
                  control ? text.data() + at : end)
            << length << " " << at << " " << int(stop);
        EXPECT_EQ(FindControlByte<true>(text.data(), end),
                  stop != '\t' ? text.data() + at : end)
            << length << " " << at << " " << int(stop);
      }
    }
  }
}

// The line ends of a text are found sixteen bytes at a time and the hits of
// sixty-four in one mask: every length against those widths, and the bytes
// looked for at every place, alone, side by side and at both ends.
TEST(FindEitherByteTest, FindsTheFirstOfTwoBytesWhereverItStands) {
  for (std::size_t length = 0; length <= 70; ++length) {
    const std::string plain(length, 'x');
    EXPECT_EQ(FindEitherByte(plain.data(), plain.data() + length, '\r', '\n'),
              plain.data() + length);
    for (std::size_t at = 0; at < length; ++at) {
      for (std::size_t later : {at, at + 1, length - 1}) {
        std::string text = plain;
        text[later] = '\r';
        text[at] = '\n';
        EXPECT_EQ(FindEitherByte(text.data(), text.data() + length, '\r', '\n'),
                  text.data() + at)
            << length << " " << at << " " << later;
        // Looked for from a later place on.
        const std::size_t from = std::min(at, std::size_t{3});
        EXPECT_EQ(FindEitherByte(text.data() + from, text.data() + length, '\r',
                                 '\n'),
                  text.data() + at)
            << length << " " << at << " " << later;
      }
    }
  }
}

TEST(ForEachByteTest, CallsForEveryPlaceInOrder) {
  for (std::size_t length = 0; length <= 140; ++length) {
    for (std::size_t step = 1; step <= 67; step += 11) {
      std::string text(length, 'x');
      std::vector<std::size_t> wanted;
      for (std::size_t at = length % step; at < length; at += step) {
        text[at] = '\n';
        wanted.push_back(at);
      }
      std::vector<std::size_t> found;
      ForEachByte(text.data(), text.size(), '\n',
                  [&found](std::size_t at) { found.push_back(at); });
      EXPECT_EQ(found, wanted) << length << " " << step;
    }
  }
}

}  // namespace
}  // namespace tarvelo
