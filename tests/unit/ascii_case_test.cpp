#include "model/ascii_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace tarvelo {
namespace {

TEST(UpperCaseTextTest, ChangesOnlyAtoZ) {
  EXPECT_EQ(UpperCaseText("abc xyz ABC 09 {`}"), "ABC XYZ ABC 09 {`}");
  EXPECT_EQ(UpperCaseText("\xe4\x84\xff\t"), "\xe4\x84\xff\t");
  std::string all(255, 'q');
  EXPECT_EQ(UpperCaseText(all), std::string(255, 'Q'));
}

TEST(EqualIgnoringCaseTest, PassesOverTheCaseOfAtoZAlone) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"FidoNet", "FIDONET", true},
      {"fidonet", "FidoNet", true},
      {"", "", true},
      {"Fido", "FidoNet", false},
      {"\xe4", "\xc4", false},  // a-umlaut in Latin-1 is no letter here
      {"[", "{", false},        // 32 apart, but no letters
      {"@", "`", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " " << c.b;
  }
  EXPECT_TRUE(EndsWithIgnoringCase("/bbs/areas.TOML", ".toml"));
  EXPECT_FALSE(EndsWithIgnoringCase("toml", ".toml"));
  EXPECT_FALSE(EndsWithIgnoringCase("areas.tom", ".toml"));
}

// The tags of a replaced file are compared by their hashes: eight bytes are
// upper-cased at once exactly as one byte at a time is, for every byte, and
// texts that differ beyond the case of a to z hash apart.
TEST(TagHashTest, FoldsTheCaseOfAtoZAloneAndTellsOtherTextsApart) {
  for (int byte = 0; byte < 256; ++byte) {
    for (int place = 0; place < 8; ++place) {
      std::uint64_t word = 0x4142617A5B7B4060ull;  // "`@{[zaBA", mixed
      auto* bytes = reinterpret_cast<unsigned char*>(&word);
      bytes[place] = static_cast<unsigned char>(byte);
      std::uint64_t upper = UpperCaseWord(word);
      const auto* got = reinterpret_cast<const unsigned char*>(&upper);
      for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(got[i], static_cast<unsigned char>(
                              UpperCaseChar(static_cast<char>(bytes[i]))))
            << "byte " << byte << " at " << place;
      }
    }
  }
  EXPECT_EQ(TagHash("fido.ger"), TagHash("FIDO.GER"));
  EXPECT_EQ(TagHash("a.Very.Long.Tag.Of.Many.Words"),
            TagHash("A.VERY.LONG.TAG.OF.MANY.WORDS"));
  const char* apart[] = {"",         "FIDO.GER", "FIDO.GER2",
                         "FIDO.GEE", "FIDO_GER", "\xe4",
                         "\xc4",     "12345678", "123456789"};
  for (const char* a : apart) {
    for (const char* b : apart) {
      if (a != b) {
        EXPECT_NE(TagHash(a), TagHash(b)) << a << " " << b;
      }
    }
  }
  EXPECT_NE(TagHash(std::string_view("AB\0", 3)), TagHash("AB"));
}

TEST(UpperCaseWordTest, UpperCasesEightBytesAsOneByteIsUpperCased) {
  // Every byte at every place, between neighbours that would carry into it
  // or take a carry from it.
  for (int byte = 0; byte < 256; ++byte) {
    for (int place = 0; place < 8; ++place) {
      for (char neighbour : {'\0', 'z', '\x7f', '\xff'}) {
        std::string text(8, neighbour);
        text[place] = static_cast<char>(byte);
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data(), 8);
        bytes = UpperCaseWord(bytes);
        std::string upper(8, ' ');
        std::memcpy(upper.data(), &bytes, 8);
        EXPECT_EQ(upper, UpperCaseText(text)) << byte << " at " << place;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo
