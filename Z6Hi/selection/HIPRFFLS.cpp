/*
 * Lists the sash systems of a profile group out of keyed files and looks one up for its aluminium
 * name. Both lists take the same path: a range gives the file and the key to start at, a judge
 * decides whether a record still belongs to the range and whether it gets a row, and runPagedHelp
 * shows the result. The lookup shows nothing and reads one record by its exact key.
 */
#include "Z6Hi/selection/HIPRFFLS.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/profile_records.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/selection/identifier_set.h"
#include "Z6Hi/selection/page_sources.h"
#include "Z6Hi/selection/title_lines.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIPRFFLS";
constexpr short kSashList = 19;

// The title is a line of each of these two form texts.
constexpr int kSystemTitles = 13;

// Its records lie between listed ones, so the type "V" must pass over them instead of ending there.
constexpr short kUnlistedIdentifier = 40;

Field aluminiumFieldOf(short identifier) {
  // Both fields are 11 characters long, so the caller gets the same length either way.
  return identifier == 25 ? Field{91, 101} : Field{199, 209};
}

// The search goes through four elements, so shorter sets are filled up with repeats or zeros. The
// first element must be the lowest, because the list starts at its key.
struct SashKinds {
  B_Array<short> identifiers;
  int titleLine;
};

SashKinds sashKindsOf(const B_String& type) {
  if (type == u"B") return {B_Array<short>::from(1, {20, 20, 0, 0}), 2};
  if (type == u"S") return {B_Array<short>::from(1, {122, 122, 0, 0}), 3};
  if (type == u"V") return {B_Array<short>::from(1, {25, 30, 41, kUnlistedIdentifier}), 1};
  return {B_Array<short>::from(1, {25, 30, 0, 0}), 1};
}

PagedHelp sashHelp(int systemLine, int materialLine, int setUpLine) {
  // Copies the line numbers, because the title is made after this function has returned.
  const auto title = [=] {
    const B_String system = formTitle(kSystemTitles, systemLine);
    return system + u" " + formTitle(kMaterialTitles, materialLine);
  };
  return {.list = kSashList,
          .source = kSource,
          .setUpLine = setUpLine,
          .title = title,
          .titleUse = PagedHelp::TitleUse::replaces};
}

}  // namespace

short F_f1fs_falschekennung(const short& identifier, const B_Array<short>& identifiers) {
  const ErrorLine line{405004000};
  return flagOf(!isAmong(identifier, identifiers, 4));
}

B_String F_f1fs_holz(const B_String& group, const B_String& type, const B_String& current, short& x,
                     short& y, const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405004010};
  const SashKinds kinds = sashKindsOf(type);
  const KeyedRange range{
      .path = groupFilePath(group, u"4.SH4 "),
      .startKey = profilsatz::mainKey(kinds.identifiers(1), typedPrefix(current, typed)),
      .longRecords = KeyedRange::LongRecords::accepted,
      .source = kSource,
      .lines = {310, 534, 580, 630, 676}};
  const auto judge = [&](const profilsatz& record) {
    const short identifier = record.satzkennung.value();
    // For type "V", identifier 40 is in the set and keeps the list going, but gets no row; for the
    // other types it ends the list.
    return verdictOf(F_f1fs_falschekennung(identifier, kinds.identifiers) == kFalse,
                     record.isMainRecord() && identifier != kUnlistedIdentifier);
  };
  return runPagedHelp(sashHelp(kinds.titleLine, 1, 284),
                      KeyedSource<profilsatz>(range, {judge, putCodeAndDescription<profilsatz>}),
                      {current, x, y, rows, typed, flag});
}

B_String F_f1fs_kunst(const B_String& group, const B_String& material, const B_String& type,
                      const B_String& current, short& x, short& y, const short& rows,
                      const short& typed, short& flag) {
  const ErrorLine line{405004020};
  const B_String letter = type == u"B" ? u"B" : u"F";
  const KeyedRange range{.path = groupFilePath(group, u"2.PG2 "),
                         .startKey = letter + typedPrefix(current, typed).padded(5),
                         .longRecords = KeyedRange::LongRecords::accepted,
                         .source = kSource,
                         .lines = {855, 1075, 1116, 1162, 1194}};
  const auto judge = [&](const kunstprofilsatz& record) {
    return verdictOf(record.satzbuchstabe == letter, type == u"V" || !record.isHidden());
  };
  return runPagedHelp(
      sashHelp(type == u"B" ? 2 : 1, B_String(u"UA").contains(material) ? 3 : 2, 820),
      KeyedSource<kunstprofilsatz>(range, {judge, putCodeAndDescription<kunstprofilsatz>}),
      {current, x, y, rows, typed, flag});
}

bool HIPRFFLS_FluegelSystemAluLesen(const B_String& group, const B_String& system,
                                    B_String& result) {
  const ErrorLine line{405004050};
  KeyedFile file;
  if (file.open(groupFilePath(group.trim(), u"4.SH4 ")) != btr::kOk) return false;
  // 11 characters of name, two zero bytes and one character of padding make the 14 of the key.
  // With a shorter `system` the zero bytes would stand too far left and the exact read would miss
  // the record.
  B_String key = (system + B_mkiS(0)).padded(14);
  profilsatz record;
  if (!delivered(file.read(btr::kGetEqual, bufferOf(record), key, 1))) return false;
  result = record[aluminiumFieldOf(record.satzkennung.value())];
  return true;
}

}  // namespace z6hi
