#include "output/control_file.h"

#include <initializer_list>

#include "model/bounded_text.h"
#include "platform/build_profile.h"

namespace tarvelo {
namespace {

constexpr std::size_t kDeliverAt = 1 << 16;
constexpr const char* kCredit = "- echomail area list converter";

void DeliverWhenFull(ControlFileSink& sink) {
  if (sink.pending.size() >= kDeliverAt) {
    sink.deliver(sink.pending);
    sink.pending.clear();
  }
}

void WriteLine(ControlFileSink& sink,
               std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) sink.pending.append(piece);
  sink.pending.append(ThisBuild().lineEnd);
  DeliverWhenFull(sink);
}

// The fixed texts of an area block, each with the line end in front of it
// that closes the line before: a block is then one run of appends.
struct AreaBlockTexts {
  std::string msgarea, acs, desc, path, origin, tag, style, end;
};

AreaBlockTexts MakeAreaBlockTexts() {
  std::string lineEnd = ThisBuild().lineEnd;
  return {lineEnd + "Msgarea ",
          lineEnd + "        ACS       ",
          lineEnd + "        Desc      ",
          lineEnd + "        Path      ",
          lineEnd + "        Origin    ",
          lineEnd + "        Tag       ",
          lineEnd + "        Style     Squish Echo Pub ",
          lineEnd + "End Msgarea" + lineEnd};
}

// The text behind ACS: the group's access, extended by an area's key text
// ("/...", built in `joined`), or replaced by an area's level text.
std::string_view AcsText(const AreaRecord& area, const GroupRecord& group,
                         std::string& joined) {
  if (area.access.empty()) return group.groupAccess;
  if (area.access[0] == '/') {
    joined.assign(group.groupAccess).append(area.access);
    return std::string_view(joined).substr(0, kAreaTextMax);
  }
  return area.access;
}

void WriteAreaBlock(ControlFileSink& sink, const AreaBlockTexts& texts,
                    const AreaRecord& area, const GroupRecord& group,
                    bool groupLetterMode) {
  std::string_view name = area.name;
  // Without group letters the BBS sees only the number.
  if (!groupLetterMode && !name.empty()) name.remove_prefix(1);
  std::string joined;
  std::string_view acs = AcsText(area, group, joined);
  for (std::string_view piece : std::initializer_list<std::string_view>{
           texts.msgarea, name, texts.acs, acs, texts.desc, area.description,
           texts.path, area.path, texts.origin, area.address, " ", area.address,
           " ", group.origin, texts.tag, area.tag, texts.style,
           group.extraStyle, texts.end}) {
    sink.pending.append(piece);
  }
  DeliverWhenFull(sink);
}

void WriteDivisionBegin(ControlFileSink& sink, const GroupRecord& group) {
  WriteLine(sink, {});
  WriteLine(sink, {});
  WriteLine(sink, {});
  WriteLine(sink, {"MsgDivisionBegin ", group.description, " ",
                   group.divisionAccess, " . ", group.description});
}

void WriteDivisionEnd(ControlFileSink& sink) {
  WriteLine(sink, {});
  WriteLine(sink, {"MsgDivisionEnd"});
}

}  // namespace

bool IsExcludedArea(const AreaRecord& area,
                    const std::vector<std::string>& excludeTable) {
  if (area.path == kAreaNotFound) return true;
  for (const std::string& entry : excludeTable) {
    if (!entry.empty() && entry.back() == '*') {
      // Only the first characters count: B07* rules out every B area.
      if (!area.name.empty() && area.name[0] == entry[0]) return true;
    } else if (area.name == entry) {
      return true;
    }
  }
  return false;
}

void WriteControlFile(RunState& run, ControlFileSink& sink,
                      const std::function<void(const std::string&)>& report) {
  WriteLine(sink, {"% This list was created by TARVELO ", ThisBuild().version,
                   " ", kCredit});

  // Groups pair with the letters by position: the k-th change of letter in
  // the sorted areas, skipped areas included, takes the k-th group.
  const AreaBlockTexts blockTexts = MakeAreaBlockTexts();
  std::size_t divisionIndex = 0;
  std::size_t openDivision = 0;  // 0: no division open
  std::string_view previousName;
  for (const AreaRecord* entry : run.areaTable) {
    const AreaRecord& area = *entry;
    if (previousName.empty() || area.name.empty() ||
        area.name[0] != previousName[0]) {
      ++divisionIndex;
    }
    const GroupRecord* group = divisionIndex <= run.groupTable.size()
                                   ? run.groupTable[divisionIndex - 1].get()
                                   : nullptr;
    // A letter without a group has no access text and no division to go in.
    if (!group || IsExcludedArea(area, run.excludeTable)) {
      report(std::string(area.tag) + " Skipped !");
    } else {
      if (openDivision != divisionIndex) {
        if (openDivision != 0) WriteDivisionEnd(sink);
        WriteDivisionBegin(sink, *group);
        openDivision = divisionIndex;
      }
      WriteAreaBlock(sink, blockTexts, area, *group,
                     run.settings.groupLetterMode);
    }
    previousName = area.name;
  }
  if (openDivision != 0) WriteDivisionEnd(sink);

  run.areaTable.clear();
  run.areaBlocks.clear();
  run.areaTexts = TextStore();
  run.groupTable.clear();
  run.excludeTable.clear();
  run.accessKeyTable.clear();
  run.accessLevelTable.clear();
  if (!sink.pending.empty()) sink.deliver(sink.pending);
  sink.pending.clear();
}

}  // namespace tarvelo
