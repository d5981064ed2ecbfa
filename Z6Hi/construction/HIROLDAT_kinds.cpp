/*
 * Describes the kinds of records by Shapes, which say where in a record the columns of a list are
 * found, and answers the exported procedures from that table. kindOf turns a code into its title
 * and Shape. P_hiroldat_vorbelegungen takes headings and widths from the Shape, and
 * P_hiroldat_datenbelegen copies the cells of one row by it, so both have to be called with the
 * same kind for one list. An unknown code leads to kUnknown instead of a null Shape.
 */
#include "Z6Hi/construction/HIROLDAT_kinds.h"

#include <algorithm>
#include <optional>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/construction/HIROLDAT.h"

namespace z6hi {
namespace shutters {
namespace {

constexpr Field kShortCode{3, 4};
// The first three characters of what other kinds have as kSecondCode.
constexpr Field kAssignedExecution{14, 16};
constexpr Field kRowValue{55, 57};
// Wide enough for the longer heading, flagHeadingRS with 15 characters; the words below it have at
// most 9.
constexpr int kFlagColumnWidth = 15;

// A column shows one field, and is as wide as that.
struct FieldColumn {
  Line heading;
  Field field;
};

struct Shape {
  FieldColumn first;
  FieldColumn second;
  std::optional<FieldColumn> flag{};  // shown in words
  bool hasRowValue = false;
};

constexpr FieldColumn kTextColumn{Line::textHeading, kText};
constexpr FieldColumn kExecutionColumn{Line::codeHeading, kExecutionCode};
constexpr FieldColumn kProfileColumn{Line::profileHeading, kItemCode};
constexpr FieldColumn kSystemColumn{Line::systemHeading, kItemCode};
constexpr FieldColumn kMemberColumn{Line::profileHeading, kSecondCode};

constexpr Shape kTwoLetterCodes{{Line::codeHeading, kShortCode}, kTextColumn};
constexpr Shape kThreeLetterCodes{kExecutionColumn, kTextColumn};
constexpr Shape kExecutions{.first = kExecutionColumn, .second = kTextColumn, .hasRowValue = true};
constexpr Shape kProfiles{kProfileColumn, kTextColumn};
constexpr Shape kSystems{kSystemColumn, kTextColumn};
constexpr Shape kShutterSystems{kSystemColumn, kTextColumn, {{Line::flagHeadingRS, {163, 163}}}};
constexpr Shape kAssignments{kProfileColumn, {Line::codeHeading, kAssignedExecution}};
constexpr Shape kMembers{kSystemColumn, kMemberColumn};
// Character 38 lies inside kText, but this kind shows its second code and no text.
constexpr Shape kFlaggedMembers{kSystemColumn, kMemberColumn, {{Line::flagHeadingRO, {38, 38}}}};
// Its address marks an unknown kind. The columns still get widths, 11 and 30, under empty
// headings.
constexpr Shape kUnknown{{Line::none, kItemCode}, {Line::none, kText}};

struct Kind {
  std::u16string_view code;
  Line title;
  const Shape* shape;
};

// clang-format off
constexpr Kind kKinds[] = {
    {u"AG", Line::titleAG, &kTwoLetterCodes},
    {u"RB", Line::titleRB, &kTwoLetterCodes},
    {u"AF", Line::titleAF, &kThreeLetterCodes},
    {u"AR", Line::titleAR, &kExecutions},
    {u"AK", Line::titleAK, &kExecutions},
    {u"AP", Line::titleAP, &kExecutions},
    {u"AE", Line::titleAE, &kExecutions},
    {u"AZ", Line::titleAZ, &kExecutions},
    {u"RP", Line::titleRP, &kProfiles},
    {u"RZ", Line::titleRZ, &kProfiles},
    {u"KP", Line::titleKP, &kProfiles},
    {u"KZ", Line::titleKZ, &kProfiles},
    {u"PP", Line::titlePP, &kProfiles},
    {u"PZ", Line::titlePZ, &kProfiles},
    {u"ZP", Line::titleZP, &kProfiles},
    {u"VP", Line::titleVP, &kProfiles},
    {u"KS", Line::titleKS, &kSystems},
    {u"PS", Line::titlePS, &kSystems},
    {u"BS", Line::titleBS, &kSystems},
    {u"RS", Line::titleRS, &kShutterSystems},
    {u"RA", Line::titleAR, &kAssignments},
    {u"KA", Line::titleAK, &kAssignments},
    {u"PA", Line::titleAP, &kAssignments},
    {u"ZA", Line::titleAZ, &kAssignments},
    {u"KG", Line::titleKG, &kMembers},
    {u"RU", Line::titleRU, &kMembers},
    {u"RO", Line::titleRO, &kFlaggedMembers},
};
// clang-format on

Kind kindOf(const B_String& code) {
  // The code must match exactly, in its letters and its length.
  const auto* const found = std::ranges::find(kKinds, code.view(), &Kind::code);
  return found == std::end(kKinds) ? Kind{{}, Line::none, &kUnknown} : *found;
}

// A blank record stands for a row without one.
B_String flagInWords(const rolladendummytypehiroldat& record, Field flag,
                     const frmdw1hiroldat& texts) {
  // Without this test a blank record would read as flagClear, since whatever is not "1" does.
  if (record.image.str().isBlank()) return {};
  return texts[record[flag] == u"1" ? Line::flagSet : Line::flagClear];
}

}  // namespace

Line titleOf(const B_String& kind) { return kindOf(kind).title; }

bool isExecutionKind(const B_String& kind) { return kindOf(kind).shape->hasRowValue; }

}  // namespace shutters

using namespace shutters;

void P_hiroldat_vorbelegungen(const B_String& kind, B_Array<liste>& columns, B_String& title,
                              short& columnCount) {
  const ErrorLine line{68520050};
  const auto texts = frmdw1hiroldat::load();
  const Kind known = kindOf(kind);
  const Shape& shape = *known.shape;
  const auto describe = [&](int number, Line heading, int width) {
    describeColumn(columns(number), {texts[heading], width, width});
  };
  if (known.title != Line::none) title = texts[known.title];
  // The width is that of the field: a KA list gets 11 for characters 3 to 13, and 3 for characters
  // 14 to 16.
  describe(1, shape.first.heading, shape.first.field.width());
  describe(2, shape.second.heading, shape.second.field.width());
  // Only RS and RO have a flag, so for other kinds `columns` needs no third element here.
  if (shape.flag) describe(3, shape.flag->heading, kFlagColumnWidth);
  columnCount = shape.flag ? 3 : 2;
}

void P_hiroldat_datenbelegen(const B_String& kind, B_Array<liste>& columns,
                             const B_Array<rolladendummytypehiroldat>& records,
                             B_Array<B_String>& rowValues, const short& row) {
  const ErrorLine line{68520010};
  const auto texts = frmdw1hiroldat::load();
  const Shape& shape = *kindOf(kind).shape;
  // kindOf hands out the address of the one kUnknown, so comparing addresses is enough. Going on
  // would fill the cells from fields that an unknown kind need not have.
  if (&shape == &kUnknown) return;
  // `row` picks the target only; the record is element 1 whatever the row.
  const rolladendummytypehiroldat& record = records(1);
  columns(1).zeile(row).text = record[shape.first.field];
  columns(2).zeile(row).text = record[shape.second.field];
  if (shape.hasRowValue) rowValues(row) = record[kRowValue];
  if (shape.flag) columns(3).zeile(row).text = flagInWords(record, shape.flag->field, texts);
}

}  // namespace z6hi
