#include "readers/tosser/areas_bbs_line.h"

namespace tarvelo {

bool IsAreasBbsOriginLine(std::string_view cut) {
  return cut.find('!') != std::string_view::npos;
}

void PrepareAreasBbsLine(std::string_view text, const TagIndex& index,
                         TosserLine& line) {
  PrepareTosserLine(text, line);
  std::vector<TosserWord>& words = line.words;
  for (const TosserWord& word : words) {
    if (word.text == "-0") return;
  }
  // The modifiers come off the front of the path; a word that is nothing
  // but modifiers is passed over, and the path is the next one.
  std::size_t path = 0;
  for (; path < words.size(); ++path) {
    std::string_view& text = words[path].text;
    std::size_t modifiers = text.find_first_not_of("#$");
    if (text.substr(0, modifiers).find('#') != std::string_view::npos) {
      return;  // a pass-through area
    }
    if (modifiers == std::string_view::npos) continue;
    text.remove_prefix(modifiers);
    break;
  }
  if (path + 1 >= words.size()) return;  // no tag
  line.first = path + 1;
  line.last = path + 2;
  TosserWord& tag = words[line.first];
  tag.hash = HashForLookUp(index, tag.text);
}

LineTake DecideAreasBbsLine(const TosserLine& line, const TagIndex& index,
                            std::size_t none) {
  LineTake take{none, {}, std::nullopt};
  if (line.first >= line.last) return take;
  const TosserWord& tag = line.words[line.first];
  take.area = FindFirstArea(index, tag.hash, tag.text, none);
  if (take.area == none) return take;
  take.path = line.words[line.first - 1].text;
  for (std::size_t w = line.last; w < line.words.size(); ++w) {
    std::string_view word = line.words[w].text;
    if (word.size() < 2 || word[0] != '-' || (word[1] != 'p' && word[1] != 'P'))
      continue;
    std::string_view address = word.substr(2);
    address = address.substr(0, address.find('.'));
    if (!address.empty()) {
      take.address = address;
      break;
    }
  }
  return take;
}

}  // namespace tarvelo
