/*
 * Shows the profile types of one material in a two-column list, 15 rows a page, and hands the
 * chosen row back to the caller. The material letter settles the path, the resource prefix, the
 * title and the width of the name column. The file is then read into a table indexed by record
 * number, and the pages are cut from that table, so turning a page does not read the file again.
 * The dialog is opened before the file is read, and a runtime error in either step is reported
 * before the dialog is removed.
 */
#include "Z6Hi/profiles/HIPRFTYP.h"

#include <algorithm>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/paths/paths.h"
#include "platform/screen/ZLayer.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr int kRowsPerPage = 15;
constexpr int kCountWithoutLimit = 5 * kRowsPerPage;

// The image of one record, whose size is also the record length the file is opened with. The field
// `unread` keeps `name` at its offset: 3 + 20 + 20 characters of two bytes make the 86 bytes.
struct ProfileType {
  B_FixString<3> code;
  B_FixString<20> unread;
  B_FixString<20> name;
};
static_assert(sizeof(ProfileType) == 86);

// By record number. A longer file, or a page beyond the table, is error 9.
using TypeTable = B_TxD_Array<ProfileType, 1, 90>;

struct TypeText {
  TextHead head;
  B_FixString<16> woodTitle;
  B_FixString<22> pvcTitle;
  B_FixString<15> aluminiumTitle;
  B_FixString<3> codeHeading;
  B_FixString<11> nameHeading;
};
static_assert(sizeof(TypeText) == 162);

struct Material {
  B_String path{};
  B_String resourcePrefix{};
  B_String title{};
  int nameWidth = 20;
};

Material materialOf(const B_String& letter, const TypeText& text) {
  if (letter == u"A") return {masterDataPath(u"TYPALU.INT"), u"Z2D_TYPALU_", text.aluminiumTitle};
  if (letter == u"H") return {masterDataPath(u"TYPHOLZ.INT"), u"Z2D_TYPHOLZ_", text.woodTitle};
  if (letter == u"K") return {masterDataPath(u"TYPKUNST.INT"), u"Z2D_TYPKUNST_", text.pvcTitle, 25};
  return {};
}

Column columnOf(const B_String& heading, int width) {
  return {heading, heading.rTrim().len(), width};
}

// Returns false when the file is missing or empty.
bool readTypes(const Material& material, int limit, TypeTable& types) {
  if (B_dpath(material.path).empty()) return false;
  const RandomFile file(u"RANDOM |ACCESS |READ", material.path, sizeof(ProfileType));
  const int count = file.recordCount();
  for (int number = 1; number <= count; ++number) {
    // The element is addressed before the limit is looked at, so a file of more than 90 records
    // fails even when the limit is small.
    ProfileType& type = types(number);
    if (limit > 0 && number > limit) {
      type.code = u"";
      type.name = u"";
      continue;
    }
    file.read(number, type);
    // The record number is part of the resource key: record 7 of TYPALU.INT asks for Z2D_TYPALU_7.
    // Reordering the file would therefore pair its names with the wrong keys. A blank name is not
    // looked up.
    if (const B_String stored = type.name.str().trim(); !stored.empty()) {
      type.name = resourceText(material.resourcePrefix + digitsOf(number), stored);
    }
  }
  return count > 0;
}

// Characters never read are zeros; the list shows them, and hands them back, as blanks.
B_String shown(const B_String& field) {
  B_String text = field;
  std::ranges::replace(text.chars(), u'\0', u' ');
  return text;
}

struct Place {
  int page = 1;
  short row = 1;
};

// The page goes by the whole part of `number`, the row by its nearest whole number.
Place placeOf(double number, int pageCount) {
  // The bound is whole pages, not the number of records. With a limit of 20 there are two pages,
  // so 28 is accepted and gives page 2, row (28 - 1) % 15 + 1 = 13, while 31 falls back to page 1,
  // row 1.
  if (number < 1 || number >= pageCount * kRowsPerPage + 1) return {};
  return {pageOf(saturated<int>(number), kRowsPerPage),
          static_cast<short>((roundToLong(number) - 1) % kRowsPerPage + 1)};
}

void chooseType(ListDialog& dialog, const TypeTable& types, int count, B_Array<B_String>& args,
                B_String& key) {
  const int pageCount = pageOf(count, kRowsPerPage);
  const Place start = placeOf(args(0).val(), pageCount);
  int page = start.page;
  const auto showPage = [&] {
    gosub([&] {
      const int before = (page - 1) * kRowsPerPage;
      for (int row = 1; row <= kRowsPerPage; ++row) {
        const ProfileType& type = types(before + row);
        dialog.setRow(row, {shown(type.code), shown(type.name)});
      }
      dialog.validRows = std::min(count - before, kRowsPerPage);
      dialog.writePage();
      dialog.showPagingButtons(page == 1, page == pageCount);
    });
  };
  showPage();

  gosub(80050, [&] {
    // The page that the list opens on offers all its rows, even when it is the last.
    dialog.validRows = kRowsPerPage;
    dialog.row = start.row;
    B_String endingKey;
    const bool chosen =
        dialog.run(endingKey, numberedPages(page, pageCount, {.beepsAtEnds = true}, showPage));
    // The opening number in element 0 is overwritten here, with an empty text on a cancel, so a
    // caller that needs it again must keep a copy.
    args(0) = chosen ? dialog.cursorCell(1) : u"";
    args(1) = chosen ? dialog.cursorCell(2) : u"";
    key = endingKey;
  });
}

}  // namespace

void P_hiproftyp(const short& y, const short& x, const B_String& material, B_Array<B_String>& args,
                 B_String& key, const short& limit) {
  const auto text = loadText<TypeText>(u"HIPRFTYP.bas1");
  const ErrorLine line{403060000};
  try {
    const Material chosen = materialOf(material.uCase(), text);
    ListDialog dialog(
        {.columns = {columnOf(text.codeHeading, 4), columnOf(text.nameHeading, chosen.nameWidth)},
         .rows = kRowsPerPage,
         .choosesFilledRowsOnly = true});
    gosub([&] { dialog.open(x, y, chosen.title); });
    TypeTable types;
    gosub([&] {
      if (!readTypes(chosen, limit, types)) P_listekeinedaten();
    });
    // Without a limit the count is 75 whatever the file holds; rows past its last record come out
    // blank and cannot be chosen.
    chooseType(dialog, types, limit > 0 ? limit : kCountWithoutLimit, args, key);
  } catch (RuntimeError) {
    reportError(60010);
    context().GetZLayer()->RemoveDialog();
  }
}

}  // namespace z6hi
