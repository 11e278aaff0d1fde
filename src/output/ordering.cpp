#include "output/ordering.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/bounded_text.h"

namespace tarvelo {
namespace {

// A name or flag (at most 5 bytes) packed so that comparing two keys is
// comparing the texts: the bytes big-endian, zero-padded, then the length,
// which puts a text before every longer text that it begins.
std::uint64_t SortKey(std::string_view text) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < kNameMax; ++i) {
    key = (key << 8) |
          (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  }
  return (key << 8) | std::min(text.size(), kNameMax);
}

// Sorts the references of `table` by the key that `keyOf` gives a record,
// stably: ties keep their table order.
template <typename Table, typename KeyOf>
void SortReferences(Table& table, KeyOf keyOf) {
  if (table.size() < 2) return;
  std::vector<std::pair<std::uint64_t, std::size_t>> order;
  order.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    order.emplace_back(SortKey(keyOf(*table[i])), i);
  }
  // The position breaks ties, so an unstable sort gives the stable order.
  std::sort(order.begin(), order.end());
  Table sorted;
  sorted.reserve(table.size());
  for (const auto& entry : order)
    sorted.push_back(std::move(table[entry.second]));
  table = std::move(sorted);
}

}  // namespace

void SortGroups(RunState& run) {
  SortReferences(
      run.groupTable,
      [](const GroupRecord& group) -> std::string_view { return group.flag; });
}

void SortAreas(RunState& run) {
  SortReferences(run.areaTable,
                 [](const AreaRecord& area) { return area.name; });
}

std::string NumberAreas(RunState& run) {
  // Group names are never empty, so the empty start differs from the first.
  Counter groupNames = 0;
  std::string_view previous;
  for (const auto& area : run.areaTable) {
    if (area->name != previous) ++groupNames;
    previous = area->name;
  }

  std::string warning;
  if (run.groupCount < groupNames) {
    warning =
        "\aWarnung : Nicht alle Areas wurden in der Tarvelo.Cfg definiert !";
  } else if (run.groupCount > groupNames) {
    warning =
        "\aWarnung : Es wurden zuviele?! Areas in der Tarvelo.Cfg definiert !";
  }

  Counter number = 0;
  std::string_view previousGroup;
  std::string numbered;
  for (AreaRecord* area : run.areaTable) {
    ++number;
    if (area->name != previousGroup) number = 1;
    previousGroup = area->name;
    numbered.assign(area->name);
    if (number < 10 && run.settings.groupLetterMode) numbered += '0';
    numbered += std::to_string(number);
    StoreBounded(run.areaTexts, area->name, numbered, kNameMax);
  }
  return warning;
}

}  // namespace tarvelo
