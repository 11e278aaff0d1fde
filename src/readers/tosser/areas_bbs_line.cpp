#include "readers/tosser/areas_bbs_line.h"

namespace tarvelo {

bool IsAreasBbsOriginLine(std::string_view cut) {
  return cut.find('!') != std::string_view::npos;
}

void PrepareAreasBbsLine(std::string_view text, const TagIndex& index,
                         TosserLine& line) {
  PrepareTosserLine(text, line);
  std::vector<TosserWord>& words = line.words;
  // The modifiers come off the front of the path; a word that is nothing
  // but modifiers is passed over, and the path is the next one.
  std::size_t path = 0;
  for (; path < words.size(); ++path) {
    std::string_view& word = words[path].text;
    std::size_t modifiers = word.find_first_not_of("#$");
    if (modifiers == std::string_view::npos) continue;
    word.remove_prefix(modifiers);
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
  LineTake take{none, {}, {}};
  if (line.first >= line.last) return take;
  const TosserWord& tag = line.words[line.first];
  take.area = FindFirstArea(index, tag.hash, tag.text, none);
  take.tag = tag.text;
  const TosserWord& path = line.words[line.first - 1];
  take.path = path.text;
  // The modifiers are all that stands in front of the path.
  std::string_view modifiers = line.cut.substr(
      0, static_cast<std::size_t>(path.text.data() - line.cut.data()));
  take.flags.passThrough = modifiers.find('#') != std::string_view::npos;
  if (modifiers.find('$') != std::string_view::npos) {
    take.flags.base = MessageBase::kSquish;
  }
  ReadAreaFlags(line.words, line.last, take.flags);
  return take;
}

}  // namespace tarvelo
