#include "output/control_file.h"

#include <initializer_list>

#include "platform/build_profile.h"

namespace tarvelo {
namespace {

void WriteLine(OutputSink& sink,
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

void WriteAreaBlock(OutputSink& sink, const AreaBlockTexts& texts,
                    const AreaRecord& area, const GroupRecord& group,
                    bool groupLetterMode) {
  std::string joined;
  std::string_view acs = AreaAccessText(area, group, joined);
  for (std::string_view piece : std::initializer_list<std::string_view>{
           texts.msgarea, WrittenAreaName(area, groupLetterMode), texts.acs,
           acs, texts.desc, area.description, texts.path, area.path,
           texts.origin, area.address, " ", area.address, " ", group.origin,
           texts.tag, area.tag, texts.style, group.extraStyle, texts.end}) {
    sink.pending.append(piece);
  }
  DeliverWhenFull(sink);
}

}  // namespace

void WriteControlFile(const WrittenFile& file, OutputSink& sink) {
  WriteLine(sink, {"% ", CreatedByText()});
  const AreaBlockTexts blockTexts = MakeAreaBlockTexts();
  for (const WrittenDivision& division : file.divisions) {
    const GroupRecord& group = *division.group;
    WriteLine(sink, {});
    WriteLine(sink, {});
    WriteLine(sink, {});
    WriteLine(sink, {"MsgDivisionBegin ", group.description, " ",
                     group.divisionAccess, " . ", group.description});
    for (std::size_t i = division.firstArea; i < division.endArea; ++i) {
      WriteAreaBlock(sink, blockTexts, *file.areas[i], group,
                     file.groupLetterMode);
    }
    WriteLine(sink, {});
    WriteLine(sink, {"MsgDivisionEnd"});
  }
  FinishOutput(sink);
}

}  // namespace tarvelo
