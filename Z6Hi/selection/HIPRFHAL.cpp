/*
 * Lists the records of one identifier, or of a group that has a number of its own, in a paged
 * help. The identifier is first widened to a set; its first member gives the key to start at, and
 * the whole set then decides which records still belong to the list. The material chooses the file
 * and, for identifier 401, also the title.
 */
#include "Z6Hi/selection/HIPRFHAL.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/profile_records.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/selection/identifier_set.h"
#include "Z6Hi/selection/page_sources.h"
#include "Z6Hi/selection/title_lines.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIPRFHAL";

constexpr short kGroupFrom200 = 2000;
constexpr short kGroupFrom210 = 2100;
constexpr short kTitledByMaterial = 401;

constexpr int kTitles = 9;
constexpr int kGroupTitles = 12;
constexpr TitleLine kTitleLines[] = {
    {152, 1}, {200, 2},  {201, 3},  {202, 4},  {203, 5},  {204, 6},  {kGroupFrom210, 7}, {210, 8},
    {211, 9}, {212, 10}, {213, 11}, {214, 12}, {215, 13}, {216, 14}, {217, 15},          {220, 21}};

// The lowest identifier comes first because the list starts at its key. The array is exactly as
// long as the set, so its upper bound can serve as the count.
B_Array<short> identifiersOf(short identifier) {
  if (identifier == kGroupFrom200) return B_Array<short>::from(1, {200, 201, 202, 203, 204});
  if (identifier == kGroupFrom210) return B_Array<short>::from(1, {210, 211});
  return B_Array<short>::from(1, {identifier});
}

B_String titleOf(short identifier, const B_String& material) {
  if (identifier == kGroupFrom200) return formTitle(kGroupTitles, 2);
  if (identifier == kTitledByMaterial) {
    if (material == u"H") return formTitle(kTitles, 16);
    if (material == u"K") return formTitle(kTitles, 17);
    if (material == u"A") return formTitle(kTitles, 18);
  }
  // 401 with a material other than "H", "K" or "A" also arrives here and, having no line in the
  // table, is error 9.
  return formTitle(kTitles, titleLineOf(identifier, kTitleLines));
}

}  // namespace

short F_f1at_falschekennung(const short& identifier, const short& count,
                            const B_Array<short>& identifiers) {
  const ErrorLine line{405006010};
  return flagOf(!isAmong(identifier, identifiers, count));
}

B_String F_f1at_holz(const short& identifier, const B_String& material, const B_String& group,
                     const B_String& current, short& x, short& y, const short& rows,
                     const short& typed, short& flag) {
  const ErrorLine line{405006020};
  const B_String letter = material.uCase();
  const B_Array<short> identifiers = identifiersOf(identifier);
  const auto count = static_cast<short>(identifiers.uBound());
  const KeyedRange range{
      .path = letter == u"H" ? masterDataPath(u"std.xh0 ") : groupFilePath(group, u"X.ROL "),
      .startKey = profilsatz::mainKey(identifiers(1), typedPrefix(current, typed)),
      .source = kSource,
      .lines = {384, 603, 645, 695, 741}};
  const auto judge = [&](const profilsatz& record) {
    return verdictOf(
        F_f1at_falschekennung(record.satzkennung.value(), count, identifiers) == kFalse,
        record.isMainRecord() && record.merker == u" ");
  };
  const auto title = [&] { return titleOf(identifier, letter); };
  return runPagedHelp({.list = 3, .source = kSource, .setUpLine = 363, .title = title},
                      KeyedSource<profilsatz>(range, {judge, putCodeAndDescription<profilsatz>}),
                      {current, x, y, rows, typed, flag});
}

}  // namespace z6hi
