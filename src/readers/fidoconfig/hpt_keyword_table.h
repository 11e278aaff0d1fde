#ifndef TARVELO_READERS_FIDOCONFIG_HPT_KEYWORD_TABLE_H_
#define TARVELO_READERS_FIDOCONFIG_HPT_KEYWORD_TABLE_H_

// hpt's keywords as data, taken from Husky's public source (see the source
// file for the commit).

#include <span>
#include <string_view>

namespace tarvelo {

// The keywords, in small letters, sorted as the bytes compare.
std::span<const std::string_view> HptKeywordTable();

}  // namespace tarvelo

#endif  // TARVELO_READERS_FIDOCONFIG_HPT_KEYWORD_TABLE_H_
