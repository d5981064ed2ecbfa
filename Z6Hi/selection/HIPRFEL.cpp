// The four helps; HIPRFEL_sketches.cpp draws their rows.
#include "Z6Hi/selection/HIPRFEL.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/profile_records.h"
#include "Z6Hi/selection/HIPRFEL_records.h"
#include "Z6Hi/selection/HIPRFEL_sketches.h"
#include "Z6Hi/selection/page_sources.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIPRFEL";

// The identifiers that `woodSystems` puts into the start key and expects in each record.
constexpr short kWoodEvSystems = 80;
constexpr short kWoodBaySystems = 85;

using SystemRecord = B_FixString<545>;

struct SystemList {
  // Passed on as the number of the list. The cells must suit the row kind: HE and KE fill five, H
  // and K two.
  short number;
  short cells;
};
constexpr SystemList kBayList{61, 5};
constexpr SystemList kEvList{8, 2};

// The records of a group's file that hold one kind of system.
struct Systems {
  // These three belong together: the key must lead into the same records that `judge` accepts, in
  // the file with this ending.
  B_String fileEnding;
  std::function<B_String(const B_String& code)> keyOf;
  std::function<Verdict(const B_String& record)> judge;
};

Systems woodSystems(short identifier) {
  // The lambdas outlive this call, so they hold `identifier` by value.
  return {u"4.SH4 ", [=](const B_String& code) { return profilsatz::mainKey(identifier, code); },
          [=](const B_String& record) {
            // A wood system is more than one record under its identifier; the sub-number is
            // therefore tested as well, and 0 marks the one to list.
            return verdictOf(B_cvi(record[wood_system::kIdentifier]) == identifier,
                             B_cvi(record[wood_system::kSubNumber]) == 0);
          }};
}

Systems pvcSystems(const B_String& letter) {
  // The code is padded to its full width in the record. `letter` is a reference, but the capture
  // copies the string itself, so the caller's temporary may go.
  return {u"4.PG4 ",
          [=](const B_String& code) { return letter + code.padded(pvc_system::kCode.width()); },
          [=](const B_String& record) { return verdictOf(record[pvc_system::kLetter] == letter); }};
}

struct SystemHelp {
  SystemList list;
  B_String rowKind;
  // Unless a help sets this, each system that `judge` lists is shown; the two EV helps leave it
  // so.
  Systems systems;
  // Narrows the systems down further.
  std::function<bool(const B_String& record)> admits = [](const B_String&) { return true; };
  int setUpLine;
  KeyedRange::RaiseLines lines;
};

B_String chooseSystem(const SystemHelp& help, const B_String& group, const HelpCall& call) {
  const KeyedRange range{.path = groupFilePath(group, help.systems.fileEnding),
                         .startKey = help.systems.keyOf(typedPrefix(call.current, call.typed)),
                         .source = kSource,
                         .lines = help.lines};
  const auto judge = [&](const B_String& record) {
    const Verdict verdict = help.systems.judge(record);
    // `admits` is asked only about a record that is listed already. A refusal turns it into one
    // passed over, while the other verdicts stay as they are, so the filter cannot change where
    // the systems are taken to end.
    return verdict == Verdict::listed && !help.admits(record) ? Verdict::passedOver : verdict;
  };
  // One object serves all rows of the help. The lambda below holds it by reference, so it must
  // live until runPagedHelp returns.
  PartProfiles profiles(group);
  const auto put = [&](const B_String& record, Page& page, short row) {
    // The cells are made anew for each row, so no text of the row before can remain in them. The
    // record goes in as element 1 of an array, where the row display looks for it.
    B_Array<B_String> cells(1, help.list.cells);
    showSystemRow(profiles, help.rowKind, 0, row, cells, B_Array<B_String>::from(1, {record}),
                  page.table, page.columnCount, page.columns, page.rowHeight);
  };
  const auto clear = [](const Page& page, short row) {
    clearSystemSketch(page.columns, row, page.rowHeight);
  };
  return runPagedHelp({.list = help.list.number,
                       .rowHeight = 30,
                       .cells = help.list.cells,
                       .drawing = PagedHelp::Drawing::rowByRow,
                       .source = kSource,
                       .setUpLine = help.setUpLine},
                      KeyedSource<SystemRecord>(range, {judge, put, clear}), call);
}

// A system serves an inner corner as it serves the outer one.
bool servesAngle(float angle, double smallest, double largest) {
  // For 225 degrees the test gets 360 - 225 = 135, so a system for 130 to 140 is listed. An angle
  // of 400 becomes -40, which every range accepts.
  return F_f1ps_erkersystemzutreffend(angle > 180 ? 360 - angle : angle,
                                      static_cast<float>(smallest),
                                      static_cast<float>(largest)) == kTrue;
}

}  // namespace

short F_f1ps_erkersystemzutreffend(const float& angle, const float& smallest,
                                   const float& largest) {
  const ErrorLine line{405001090};
  // A negative angle passes before the range is looked at, even if the range is empty.
  return flagOf(angle < 0 || (smallest <= angle && angle <= largest));
}

B_String F_f1ps_erkersystemholz(const float& angle, const B_String& group, const B_String& current,
                                short& x, short& y, const short& rows, const short& typed,
                                short& flag) {
  const ErrorLine line{405001000};
  const auto admits = [angle](const B_String& record) {
    // Wood records hold the bounds as text, which is converted here; PVC records hold them as
    // binary integers, thus in whole degrees.
    return servesAngle(angle, record[wood_system::kSmallestAngle].val(),
                       record[wood_system::kLargestAngle].val());
  };
  return chooseSystem({.list = kBayList,
                       .rowKind = u"HE",
                       .systems = woodSystems(kWoodBaySystems),
                       .admits = admits,
                       .setUpLine = 262,
                       .lines = {276, 488, 529, 583, 628}},
                      group, {current, x, y, rows, typed, flag});
}

B_String F_f1ps_erkersystemkunst(const float& angle, const B_String& group, const B_String& current,
                                 short& x, short& y, const short& rows, const short& typed,
                                 short& flag) {
  const ErrorLine line{405001000};
  // The angle is captured by value, so the filter does not depend on the caller's variable while
  // the help runs.
  const auto admits = [angle](const B_String& record) {
    return servesAngle(angle, B_cvi(record[pvc_system::kSmallestAngle]),
                       B_cvi(record[pvc_system::kLargestAngle]));
  };
  return chooseSystem({.list = kBayList,
                       .rowKind = u"KE",
                       .systems = pvcSystems(u"E"),
                       .admits = admits,
                       .setUpLine = 773,
                       .lines = {787, 993, 1031, 1082, 1124}},
                      group, {current, x, y, rows, typed, flag});
}

B_String F_f1ps_evsholz(const B_String& group, const B_String& current, short& x, short& y,
                        const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405001000};
  // No filter is given, so the default admits each EV system of the group.
  return chooseSystem({.list = kEvList,
                       .rowKind = u"H",
                       .systems = woodSystems(kWoodEvSystems),
                       .setUpLine = 1282,
                       .lines = {1296, 1507, 1545, 1595, 1637}},
                      group, {current, x, y, rows, typed, flag});
}

B_String F_f1ps_evskunst(const B_String& group, const B_String& current, short& x, short& y,
                         const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405001010};
  // Differs from the wood help in the file, the key and the row kind; the list and its two cells
  // are the same.
  return chooseSystem({.list = kEvList,
                       .rowKind = u"K",
                       .systems = pvcSystems(u"K"),
                       .setUpLine = 1776,
                       .lines = {1790, 1999, 2034, 2080, 2117}},
                      group, {current, x, y, rows, typed, flag});
}

}  // namespace z6hi
