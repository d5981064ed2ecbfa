/*
 * Shows one row of a list of bay-window or EV systems, its text cells and a small sketch of its
 * parts, and looks up the profiles those parts refer to. A row goes through showSystemRow, which
 * writes the cells and then hands the record to the wood or the PVC branch. Both branches turn the
 * record into an array of parts and meet again in P_f1ps_skizzezeigen, which knows only parts and
 * pixels. PartProfiles keeps its files open between rows, while the shared lock of its lookups has
 * to end before a sketch is drawn.
 */
#include "Z6Hi/selection/HIPRFEL_sketches.h"

#include <array>
#include <vector>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/profile_records.h"
#include "Z6Hi/selection/HIPRFEL.h"
#include "Z6Hi/selection/HIPRFEL_records.h"
#include "platform/screen/drawing.h"
#include "platform/screen/drawing_strings.h"

namespace z6hi {
namespace {

constexpr int kSketchColumn = 2;
constexpr int kSketchTop = 12;  // within its row
// The paths in jointPath go down by 15 units, as in five times D3, to reach from the upper edge to
// the lower. Another height needs other paths.
constexpr int kSketchHeight = 15;
constexpr int kPartWidth = 30;
constexpr int kGap = 10;
constexpr int kClearedParts = 8;

// The last part has no gap behind it: 1 part is 30 wide, 2 are 70, 3 are 110.
constexpr int widthOf(int parts) { return parts * (kPartWidth + kGap) - kGap; }

Point sketchCorner(const listeauftr& column, short row, short rowHeight) {
  return {column.x1, column.topOfRow(row, rowHeight) + kSketchTop};
}

// The symbol between two parts, by the joint codes that meet there.
B_String jointPath(const B_String& joint) {
  // The code of the left part comes first: "12" is a part ending in 1 that meets a part beginning
  // with 2.
  static constexpr struct {
    std::array<std::u16string_view, 3> joints;
    const char16_t* path;
  } kSymbols[] = {{{u"11"}, u"BM+0,0D3L5D3R5D3L5D3R5D3U3R5U3L5U3R5U3L5"},
                  {{u"12", u"10"}, u"BM+0,0D3L5D3R5D3L5D3R5D3"},
                  {{u"21", u"20"}, u"BM+0,0D3R5D3L5D3R5D3L5D3"},
                  {{u"44", u"00"}, u"BM+0,0D15"},
                  {{u"33", u"30", u"03"}, u"BM+0,0D3R5D3L5D3L5D3R5D3"}};
  for (const auto& symbol : kSymbols) {
    if (std::ranges::count(symbol.joints, joint.view()) > 0) return symbol.path;
  }
  // A pair such as "13", which stands in no row above, gets an empty path.
  return {};
}

void drawLabel(const B_String& label, Point partCorner) {
  // A part whose profile could not be read has an empty label, which counts as 0 and is left out
  // here.
  if (label.val() <= 0) return;
  P_f1auf_sprintk(roundToShort(partCorner.x + (kPartWidth - label.len()) / 2.0),
                  saturated<short>(partCorner.y + 4), label, 0, colour(Colour::text), -1, 8);
}

void drawParts(const B_Array<bildteilhiprfel>& parts, Point corner) {
  // An array without parts has the upper bound 0, for which the callee draws nothing.
  P_f1ps_skizzezeigen(saturated<short>(corner.x), saturated<short>(corner.y),
                      saturated<short>(parts.uBound()), parts);
}

Field shifted(Field field, int by) { return {field.first + by, field.last + by}; }

// As many parts as a record claims and has room for. `lastField` is that of the first part.
B_Array<bildteilhiprfel> makeParts(int claimed, const B_String& record, Field lastField,
                                   int stride) {
  // Rounds down to whole parts. With bay parts (last field to 95, stride 39) a record of 200
  // characters gives (200 - 95 + 39) / 39 = 3: they end at 95, 134 and 173, and a fourth would
  // need 212. A record that is too short gives 0 or less, which the next line turns into an empty
  // array.
  const int room = (record.len() - lastField.last + stride) / stride;
  return {1, std::max(std::min(claimed, room), 0)};
}

constexpr char16_t kPlainJoint[] = u"0";

B_String jointOf(PartProfiles& profiles, const B_String& code) {
  // A blank code costs no read. It gets the same joint as a profile that cannot be read, and two
  // such joints form "00", the straight line.
  if (code.isBlank()) return kPlainJoint;
  const auto profile = profiles.wood(code.trim());
  return profile ? profile->joint : kPlainJoint;
}

void drawWoodSketch(PartProfiles& profiles, const B_String& kind, const B_Array<B_String>& record,
                    Point corner) {
  const ErrorLine line{405001020};
  const B_String& system = record(1);
  // Any kind but "H" takes the bay layout, so "HE" needs no test of its own.
  const wood_system::PartLayout& layout =
      kind == u"H" ? wood_system::kEvParts : wood_system::kBayParts;
  auto parts = makeParts(roundToShort(system[wood_system::kPartsLessOne].val() + 1), system,
                         layout.rightProfile, layout.stride);
  // The offset is 0 for the first part and grows by one stride each time: the label of the second
  // bay part is at 107 to 111.
  for (int offset = 0; bildteilhiprfel & part : parts) {
    part.typ = system[shifted(layout.label, offset)];
    part.stosslinks = jointOf(profiles, system[shifted(layout.leftProfile, offset)]);
    part.stossrechts = jointOf(profiles, system[shifted(layout.rightProfile, offset)]);
    offset += layout.stride;
  }
  // All lookups of the sketch are done, so the lock is not held while drawing.
  profiles.endSharedReads();
  drawParts(parts, corner);
}

void drawPvcSketch(PartProfiles& profiles, const B_Array<B_String>& record, Point corner) {
  const ErrorLine line{405001030};
  const B_String& system = record(1);
  Field profile = pvc_system::kFirstProfile;
  // The stride is the width of the field itself, because the profile codes follow each other
  // without a gap: 59 to 69, then 70 to 80.
  auto parts =
      makeParts(B_cvi(system[pvc_system::kPartsLessOne]) + 1, system, profile, profile.width());
  for (bildteilhiprfel& part : parts) {
    // PVC parts take no joint from their profile, so each symbol between them is the straight line
    // of "00".
    part.stosslinks = kPlainJoint;
    part.stossrechts = kPlainJoint;
    if (const B_String code = system[profile].trim(); !code.empty()) {
      part.typ = profiles.pvcValue(code).value_or(B_String());
    }
    profile = shifted(profile, profile.width());
  }
  profiles.endSharedReads();
  drawParts(parts, corner);
}

// None for a kind that is unknown.
std::vector<B_String> cellsOf(const B_String& kind, const B_String& system) {
  namespace wood = wood_system;
  namespace pvc = pvc_system;
  if (kind == u"H") return {system[wood::kCode], system[wood::kDescription]};
  if (kind == u"K") return {system[pvc::kCode], system[pvc::kDescription]};
  if (kind == u"HE") {
    return {system[wood::kCode], system[wood::kDescription], system[wood::kSmallestAngle],
            system[wood::kLargestAngle], system[wood::kMark]};
  }
  // Here the angles are two-byte images that must become digits before they can be shown, and the
  // mark "1" becomes an X.
  if (kind == u"KE") {
    return {system[pvc::kCode], system[pvc::kDescription],
            digitsOf(B_cvi(system[pvc::kSmallestAngle])),
            digitsOf(B_cvi(system[pvc::kLargestAngle])), system[pvc::kMark] == u"1" ? u"X" : u" "};
  }
  return {};
}

// The frame does not clear a cell, so a "90" written over the last page's "135" would read "905".
B_Array<B_String> filledOut(B_Array<B_String> cells, const B_Array<listeauftr>& columns,
                            int columnCount) {
  for (int column = 1; column <= columnCount; ++column) {
    B_String& cell = cells(column);
    // The maximum lets a cell that is longer than its column keep its length.
    cell = cell.padded(std::max<int>(cell.len(), columns(column).laenge));
  }
  return cells;
}

}  // namespace

PartProfiles::PartProfiles(const B_String& group)
    : woodFile_(groupFilePath(group.trim(), u"2.SH2 ")),
      pvcFile_(groupFilePath(group, u"1.pg1 ")) {}

short PartProfiles::File::lookUp(B_String key, short keyNumber, Buffer record) {
  // A failed open leaves isOpen_ false, which is what makes the next lookup try again.
  if (!isOpen_ && file_.open(path_) != btr::kOk) return btr::kNotOpen;
  isOpen_ = true;
  // Asked for before each read, since endSharedReads may have been called since the last one.
  shareReads(file_.positionBlock(), true);
  return file_.read(btr::kGetEqual, record, key, keyNumber);
}

std::optional<PartProfiles::WoodProfile> PartProfiles::wood(const B_String& code) {
  const ErrorLine line{405001060};
  constexpr Field kJoint{47, 47};
  constexpr Field kText{48, 55};
  constexpr Field kValue{59, 63};
  constexpr int kCharactersRead = 200;
  B_String record = B_Space(kCharactersRead);
  // Wood profiles are found by key 1, PVC profiles by key 0. The record is filled with blanks
  // beforehand because the read writes into a buffer of that length.
  if (!delivered(woodFile_.lookUp(profilsatz::codeKey(code), 1, bufferOf(record)))) return {};
  return WoodProfile{record[kText], record[kJoint], static_cast<float>(record[kValue].val())};
}

std::optional<B_String> PartProfiles::pvcValue(const B_String& code) {
  const ErrorLine line{405001070};
  constexpr Field kFirstValue{105, 108};
  constexpr int kKeyLength = 15;
  constexpr int kRecordLength = 186;
  B_String record = B_Space(kRecordLength);
  if (pvcFile_.lookUp((u"H " + code).padded(kKeyLength), 0, bufferOf(record)) != btr::kOk)
    return {};
  // Str puts a blank before a positive number, so 70 becomes " 70"; the trim leaves "70".
  return B_Str(B_cvs(record[kFirstValue])).lTrim();
}

// Covers both files, whichever kind was looked up. It can run twice for a row, once from the
// sketch and once as the row ends, so a repeated call must stay harmless.
void PartProfiles::endSharedReads() {
  woodFile_.endSharedReads();
  pvcFile_.endSharedReads();
}

void clearSystemSketch(const B_Array<listeauftr>& columns, short row, short rowHeight) {
  const auto [x, y] = sketchCorner(columns(kSketchColumn), row, rowHeight);
  P_graf_malerechteck({x, y, x + widthOf(kClearedParts), y + kSketchHeight},
                      colour(Colour::background));
}

// Moves `row` by `step` in the caller's variable, then fills the cells, the page and the screen
// for the new row. The page gets the cells as they are; only the copy for the screen is padded.
void showSystemRow(PartProfiles& profiles, const B_String& kind, short step, short& row,
                   B_Array<B_String>& cells, const B_Array<B_String>& record,
                   B_Array<B_String>& page, short columnCount, const B_Array<listeauftr>& columns,
                   short rowHeight) {
  const ErrorLine line{405001050};
  const AtExit unlocking([&] { profiles.endSharedReads(); });
  int filled = 0;
  // Cells beyond those of the kind keep their values. An unknown kind fills none.
  for (const B_String& cell : cellsOf(kind, record(1))) cells(++filled) = cell;
  row = static_cast<short>(row + step);
  // The page counts its columns from 0, the cells count from 1. At least the first two are taken
  // over, even if nothing was filled above.
  for (int cell = 1; cell <= std::max(filled, 2); ++cell) page(cell - 1, row) = cells(cell);
  P_f1auf_schreibezeile(rowHeight, columnCount, row, columns,
                        filledOut(cells, columns, columnCount));

  // The new sketch may have fewer parts than the one shown before, so the place is wiped for 8
  // parts, 310 pixels, before drawing.
  clearSystemSketch(columns, row, rowHeight);
  const Point corner = sketchCorner(columns(kSketchColumn), row, rowHeight);
  if (kind.startsWith(u"H")) {
    drawWoodSketch(profiles, kind, record, corner);
  } else {
    drawPvcSketch(profiles, record, corner);
  }
}

// The profile files are closed again with each call, so a loop over many rows should keep one
// PartProfiles and call showSystemRow.
void P_f1ps_zeilezeigen(const B_String& group, const B_String& kind, const short& step, short& row,
                        B_Array<B_String>& cells, const B_Array<B_String>& record,
                        B_Array<B_String>& page, const short& columnCount,
                        const B_Array<listeauftr>& columns, const short& rowHeight) {
  PartProfiles profiles(group);
  showSystemRow(profiles, kind, step, row, cells, record, page, columnCount, columns, rowHeight);
}

// Only draws. A caller that replaces a sketch has to clear its place first.
void P_f1ps_holzskizze(const B_String& group, const B_String& kind, const short& rowHeight,
                       const short& row, const listeauftr& column,
                       const B_Array<B_String>& record) {
  PartProfiles profiles(group);
  drawWoodSketch(profiles, kind, record, sketchCorner(column, row, rowHeight));
}

void P_f1ps_kunstskizze(const B_String& group, const short& rowHeight, const short& row,
                        const listeauftr& column, const B_Array<B_String>& record) {
  PartProfiles profiles(group);
  drawPvcSketch(profiles, record, sketchCorner(column, row, rowHeight));
}

void P_f1ps_skizzezeigen(const short& x, const short& y, const short& count,
                         const B_Array<bildteilhiprfel>& parts) {
  const ErrorLine line{405001040};
  if (count < 1) return;
  const short ink = colour(Colour::text);
  for (const int edge : {0, kSketchHeight}) {
    P_graf_line({x, y + edge}, {x + widthOf(count), y + edge}, ink);
  }
  for (int i = 1; i < count; ++i) {
    // The path moves relative to the current point, so the point is set first, in the middle of
    // the gap: 35 pixels from x after part 1, 75 after part 2.
    B_pset({x + widthOf(i) + kGap / 2, y});
    P_allg_draw(jointPath(parts(i).stossrechts.str() + parts(i + 1).stosslinks), ink);
  }
  for (int i = 1; i <= count; ++i) {
    drawLabel(parts(i).typ.str().rTrim(), {x + widthOf(i) - kPartWidth, y});
  }
}

void P_stdh_evprofillesen(const B_String& group, const B_String& code, B_String& text,
                          B_String& joint, float& value, short& status) {
  const auto profile = PartProfiles(group).wood(code);
  // The status is true on failure, and the other outputs then keep what the caller had in them.
  status = flagOf(!profile);
  if (!profile) return;
  joint = profile->joint;
  text = profile->text;
  value = profile->value;
}

void P_stdk_evprofillesen(const B_String& group, const B_String& code, B_String& valueText,
                          short& status) {
  const auto value = PartProfiles(group).pvcValue(code);
  status = flagOf(!value);
  if (value) valueText = *value;
}

}  // namespace z6hi
