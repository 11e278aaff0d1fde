#ifndef TARVELO_MODEL_BOUNDED_TEXT_H_
#define TARVELO_MODEL_BOUNDED_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "model/text_store.h"

namespace tarvelo {

// Every text of a run has a fixed maximum length; a longer value keeps its
// first `maxChars` characters. This is the one place where texts are cut.
inline void StoreBounded(std::string& field, std::string_view value,
                         std::size_t maxChars) {
  field.assign(value.substr(0, maxChars));
}

// The same for a text of an area record, kept in `store`.
inline void StoreBounded(TextStore& store, std::string_view& field,
                         std::string_view value, std::size_t maxChars) {
  field = KeepText(store, value.substr(0, maxChars));
}

// The same for a text that stays where it is (in the input it was read
// from): the view of its first `maxChars` characters.
inline std::string_view BoundedView(std::string_view value,
                                    std::size_t maxChars) {
  return value.substr(0, maxChars);
}

inline std::string Bounded(std::string_view value, std::size_t maxChars) {
  return std::string(value.substr(0, maxChars));
}

}  // namespace tarvelo

#endif  // TARVELO_MODEL_BOUNDED_TEXT_H_
