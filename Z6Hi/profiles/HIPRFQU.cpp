/*
 * Builds paged lists of profiles from a group's keyed files and returns the code that the user
 * picks. Each list function describes a key range, a judge that decides which records belong, and
 * a way to put a record into a row, and hands them to the shared paging routine. Two of the lists
 * also note a sketch name per row while the page is filled and draw the sketches once it is
 * complete. The start key comes from the identifier or type and the typed part of the current
 * code, so typing moves the start of the list.
 */
#include "Z6Hi/profiles/HIPRFQU.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/profile_records.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/selection/LoadedSketch.h"
#include "Z6Hi/selection/identifier_set.h"
#include "Z6Hi/selection/page_sources.h"
#include "Z6Hi/selection/title_lines.h"
#include "platform/screen/drawing.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIPRFQU.CPP";

// Pairs of an identifier and its line in the form text. A new identifier needs an entry here as
// well as a line in that text.
constexpr TitleLine kCrossSectionTitles[] = {{11, 1},   {20, 2},   {50, 3},   {52, 4},  {60, 5},
                                             {61, 6},   {80, 7},   {90, 8},   {100, 9}, {110, 10},
                                             {111, 11}, {112, 12}, {113, 13}, {122, 14}};
constexpr TitleLine kCornerJointTitles[] = {{500, 1}, {501, 2}, {502, 3}};
constexpr TitleLine kProfileTitles[] = {{12, 1}, {21, 2}, {22, 3},  {31, 4},   {32, 5},  {40, 6},
                                        {51, 8}, {52, 9}, {80, 10}, {121, 11}, {122, 12}};

// The record of the file .PG1. Key 0: type, code, keyTail.
struct PvcCrossSection {
  // The sum of the three key fields: 2 + 11 + 2.
  static constexpr int kKeyLength = 15;

  B_FixString<2> type;
  B_FixString<11> code;
  B_FixString<2> keyTail;
  B_FixString<3> remark;
  B_FixString<30> description;
  B_FixString<1552> unread;
};
// The fields add up to 1600 characters of two bytes. `unread` fills the record up to its full
// length and must shrink by as much as any field added before it.
static_assert(sizeof(PvcCrossSection) == 3200);

using Judge = std::function<Verdict(const profilsatz&)>;

// The first condition says whether the list goes on, the second whether this record is shown. A
// record of another identifier thus ends the list, while one that is not a main record is passed
// over. The identifier is captured by value, because the judge outlives this call.
Judge mainRecordsOf(short identifier) {
  return [identifier](const profilsatz& record) {
    return verdictOf(record.satzkennung.value() == identifier, record.isMainRecord());
  };
}

struct ProfileList {
  int titles;  // the form text
  int titleLine;
  int setUpLine;
  KeyedRange range;
  Judge judge;

  std::function<B_String()> title() const {
    // Captures the object itself and not its values, so the `ProfileList` has to live until the
    // help has ended. The temporaries that the callers pass do, as they last to the end of the
    // whole call.
    return [this] { return formTitle(titles, titleLine); };
  }
};

B_String choosePlain(const ProfileList& list, const HelpCall& call) {
  return runPagedHelp(
      {.list = 3, .source = kSource, .setUpLine = list.setUpLine, .title = list.title()},
      KeyedSource<profilsatz>(list.range, {list.judge, putCodeAndDescription<profilsatz>}), call);
}

// `sketchOf` gives the sketch's name for a record, or an empty one for a row without a sketch. The
// array lives here and is shared by the three lambdas: two fill it row by row, the third draws
// from it.
B_String chooseWithSketches(const ProfileList& list, B_String (*sketchOf)(const profilsatz&),
                            const HelpCall& call) {
  B_Array<B_String> sketches;
  const auto setSketch = [&](const Page& page, short row, const B_String& name) {
    // Fits the array to the page and keeps the names already set for other rows, so it may run for
    // each row.
    sketches.pRedim(1, page.rows);
    sketches(row) = name;
  };
  const auto put = [&](const profilsatz& record, Page& page, short row) {
    putCodeAndDescription(record, page, row);
    setSketch(page, row, sketchOf(record));
  };
  // Forgets the name in a row without a record, or the sketch of the page before would be drawn
  // there again.
  const auto clear = [&](const Page& page, short row) { setSketch(page, row, {}); };
  const auto drawSketches = [&](const Page& page) {
    P_f1pl_skizzezeigen({}, page.rowHeight, sketches, page.columns, page.rows);
  };
  return runPagedHelp({.list = 14,
                       .rowHeight = 16,
                       .source = kSource,
                       .setUpLine = list.setUpLine,
                       .title = list.title(),
                       .afterPage = drawSketches},
                      KeyedSource<profilsatz>(list.range, {list.judge, put, clear}), call);
}

// Where a row's sketch lies, from the top left corner of the row's first cell.
constexpr Rect kSketchArea{96, 1, 116, 13};

constexpr short kIdentifierWithoutSketch = 162;

// The identifiers that the letters select, in ascending order; all three when they select none.
B_Array<short> identifiersOf(const B_String& letters) {
  // The order of this table, not that of the letters, makes the result ascending: "GZ" gives 160
  // and 162. `F_f1ep_holz` relies on it, taking the first element as the start and the last as the
  // end of its range.
  constexpr std::pair<const char16_t*, short> kIdentifiers[] = {
      {u"Z", 160}, {u"S", 161}, {u"G", kIdentifierWithoutSketch}};
  // Bounds 1 to 0 make an empty array, so the upper bound is also the number of elements.
  B_Array<short> selected(1, 0);
  for (const auto& [letter, identifier] : kIdentifiers) {
    if (!letters.contains(letter)) continue;
    selected.pRedim(1, selected.uBound() + 1);
    selected(selected.uBound()) = identifier;
  }
  return selected.uBound() > 0 ? selected : B_Array<short>::from(1, {160, 161, 162});
}

B_String sketchInFile2(const profilsatz& record) {
  constexpr Field kSketchName{47, 54};
  return record[kSketchName];
}

// File 6 has the name at other positions than file 2, though both are eight characters long. For
// identifier 162 the field is not read as a name.
B_String sketchInFile6(const profilsatz& record) {
  constexpr Field kSketchName{56, 63};
  return record.satzkennung.value() == kIdentifierWithoutSketch ? B_String() : record[kSketchName];
}

}  // namespace

B_String F_f1pq_holz(const B_String& group, const short& identifier, const B_String& current,
                     short& x, short& y, const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405007050};
  const KeyedRange range{.path = groupFilePath(group, u"3.SH3 "),
                         .startKey = profilsatz::mainKey(identifier, typedPrefix(current, typed)),
                         .bufferLength = 500,
                         .source = kSource,
                         .lines = {2194, 2416, 2456, 2504, 2548}};
  // A missing title is raised while these arguments are built, so before any list appears.
  return choosePlain({.titles = 4,
                      .titleLine = titleLineOf(identifier, kCrossSectionTitles),
                      .setUpLine = 2181,
                      .range = range,
                      .judge = mainRecordsOf(identifier)},
                     {current, x, y, rows, typed, flag});
}

B_String F_f1pq_kunst(const B_String& group, const B_String& type, const B_String& current,
                      short& x, short& y, const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405007060};
  const KeyedRange range{
      .path = groupFilePath(group, u"1.PG1 "),
      .startKey =
          (type.padded(2) + typedPrefix(current, typed)).padded(PvcCrossSection::kKeyLength),
      .source = kSource,
      .lines = {2688, 2908, 2948, 2996, 3040}};
  const auto judge = [&](const PvcCrossSection& record) { return verdictOf(record.type == type); };
  // The type goes into the last of the four cells although it leads the key. The code has to be in
  // the first.
  const auto put = [](const PvcCrossSection& record, Page& page, short row) {
    page.setRow(row, {record.code, record.remark, record.description, record.type});
  };
  return runPagedHelp({.list = 2, .cells = 4, .source = kSource, .setUpLine = 2674},
                      KeyedSource<PvcCrossSection>(range, {judge, put}),
                      {current, x, y, rows, typed, flag});
}

B_String F_f1eckvb_holz(const B_String& group, const short& kind, const B_String& current, short& x,
                        short& y, const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405007080};
  const KeyedRange range{.path = groupFilePath(group, u"1.SH1 "),
                         .startKey = profilsatz::mainKey(kind, typedPrefix(current, typed)),
                         .bufferLength = 500,
                         .longRecords = KeyedRange::LongRecords::acceptedAlsoAtOpen,
                         .source = kSource,
                         .lines = {303, 530, 575, 628, 677}};
  return choosePlain({.titles = 67,
                      .titleLine = titleLineOf(kind, kCornerJointTitles),
                      .setUpLine = 286,
                      .range = range,
                      .judge = mainRecordsOf(kind)},
                     {current, x, y, rows, typed, flag});
}

short F_f1ep_falschekennung(const short& identifier, const short& count,
                            const B_Array<short>& identifiers) {
  const ErrorLine line{405007010};
  // Compares the first `count` elements only. The judge of `F_f1ep_holz` calls it too, with the
  // whole array.
  return flagOf(!isAmong(identifier, identifiers, count));
}

B_String F_f1ep_holz(const B_String& group, const B_String& letters, const B_String& current,
                     short& x, short& y, const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405007020};
  const B_Array<short> selected = identifiersOf(letters);
  const auto count = static_cast<short>(selected.uBound());
  const KeyedRange range{.path = groupFilePath(group, u"6.SH6 "),
                         .startKey = profilsatz::mainKey(selected(1), typedPrefix(current, typed)),
                         .bufferLength = 400,
                         .source = kSource,
                         .lines = {884, 1137, 1188, 1248, 1303}};
  // An identifier between two selected ones must not end the list.
  const auto judge = [&](const profilsatz& record) {
    const short identifier = record.satzkennung.value();
    return verdictOf(
        identifier >= selected(1) && identifier <= selected(count),
        F_f1ep_falschekennung(identifier, count, selected) == kFalse && record.isMainRecord());
  };
  return chooseWithSketches(
      {.titles = 7, .titleLine = 6, .setUpLine = 871, .range = range, .judge = judge},
      sketchInFile6, {current, x, y, rows, typed, flag});
}

B_String F_f1pl_holz(const B_String& group, const short& identifier, const B_String& current,
                     short& x, short& y, const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405007030};
  const KeyedRange range{.path = groupFilePath(group, u"2.SH2 "),
                         .startKey = profilsatz::mainKey(identifier, typedPrefix(current, typed)),
                         .bufferLength = 500,
                         .longRecords = KeyedRange::LongRecords::accepted,
                         .source = kSource,
                         .lines = {1499, 1741, 1783, 1834, 1880}};
  return chooseWithSketches({.titles = 3,
                             .titleLine = titleLineOf(identifier, kProfileTitles),
                             .setUpLine = 1486,
                             .range = range,
                             .judge = mainRecordsOf(identifier)},
                            sketchInFile2, {current, x, y, rows, typed, flag});
}

void P_f1pl_skizzezeigen(const B_String& /*unused*/, const short& rowHeight,
                         const B_Array<B_String>& names, const B_Array<listeauftr>& columns,
                         const short& rows) {
  const ErrorLine line{405007040};
  try {
    // Sketches are placed relative to the first column only, so the later columns have no
    // influence on them.
    const listeauftr& column = columns(1);
    for (int row = 1; row <= rows; ++row) {
      const int top = column.topOfRow(row, rowHeight);
      const Rect area{column.x1 + kSketchArea.x1, top + kSketchArea.y1, column.x1 + kSketchArea.x2,
                      top + kSketchArea.y2};
      // Comes before the test for a name, so that a row whose new record has no sketch loses the
      // old one.
      P_graf_malerechteck(area, colour(Colour::background));
      if (names(row).isBlank()) continue;
      // A sketch that cannot be found leaves the wiped area empty and is not an error.
      if (LoadedSketch sketch(u"TZ", names(row)); sketch.found()) sketch.draw(area.x1, area.y1);
    }
  } catch (RuntimeError) {
    reportError();
  }
}

// On success the position block stands for the open file, so the caller has to keep it unchanged
// until the close.
void P_f1pl_oeffneskizzendatei(B_String& positionBlock, const B_String& path, short& opened) {
  const ErrorLine line{405007070};
  positionBlock = B_Space(btr::kPositionBlockLength);
  // Set before the attempt, so each way into the error report leaves 0 behind.
  opened = kFalse;
  try {
    B_String name = path;
    const short status = P_btrvfar(btr::kOpen, positionBlock, {}, name, 0).status;
    // Turns a bad status into the exception that is caught below, so it is reported here and does
    // not reach the caller.
    if (status != btr::kOk) raiseStatus(status, kSource, 1939);
    opened = kTrue;
  } catch (RuntimeError) {
    reportError();
  }
}

}  // namespace z6hi
