// The small lists that are stored inside one record.
#include <vector>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/construction/HIROLDAT.h"
#include "Z6Hi/construction/HIROLDAT_file.h"
#include "platform/screen/ZLayer.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

using namespace shutters;

struct Row {
  B_String code;
  B_String detail;
};
using Rows = std::vector<Row>;

// The entries of all three systems are alike as far as the list reads them.
struct SystemEntry {
  B_FixString<11> code;
  B_FixString<30> text;
  B_FixString<39> unread;
};

template <int HeadLength, int Count>
struct SystemRecord {
  B_FixString<HeadLength> head;
  B_TxD_Array<SystemEntry, 1, Count> entries;

  Rows rows() const {
    Rows all;
    for (const SystemEntry& entry : entries) all.push_back({entry.code, entry.text});
    return all;
  }
};

using kstypehiroldat = SystemRecord<100, 10>;
using pstypehiroldat = SystemRecord<90, 10>;
using bstypehiroldat = SystemRecord<90, 15>;
static_assert(sizeof(kstypehiroldat) == 1800);
static_assert(sizeof(pstypehiroldat) == 1780);
static_assert(sizeof(bstypehiroldat) == 2580);

template <int Count>
struct ChoiceList {
  B_TxD_Array<B_FixString<11>, 1, Count> codes;
  B_TxD_Array<B_FixString<1>, 1, Count> flags;

  Rows rows() const {
    Rows all;
    for (int i = 1; i <= Count; ++i) all.push_back({codes(i), flags(i)});
    return all;
  }
};

struct rstypehiroldat {
  B_FixString<447> head;
  ChoiceList<5> boxes;
  B_FixString<10> unread1;
  ChoiceList<5> curtains;
  B_FixString<10> unread2;
  ChoiceList<15> operations;
  B_FixString<50> unread3;
};
static_assert(sizeof(rstypehiroldat) == 1634);

// What a selector stands for. One that is unknown has neither a title nor rows.
struct Selection {
  Line title = Line::none;
  Rows rows{};
  bool found = true;  // whether its record was
};

template <class Record>
bool readRecord(KeyedFile& file, const B_String& kind, const B_String& code, Record& record) {
  B_String key = (kind + code.trim()).padded(kKey.width());
  return delivered(file.read(btr::kGetEqual, bufferOf(record), key));
}

template <class Record>
Selection readSystem(KeyedFile& file, const B_String& kind, const B_String& code, Line title) {
  Record record;
  const bool found = readRecord(file, kind, code, record);
  return {title, record.rows(), found};
}

Selection readEntries(KeyedFile& file, const B_String& selector, const B_String& system) {
  if (selector == u"KE") return readSystem<kstypehiroldat>(file, u"KS", system, Line::titleKE);
  if (selector == u"PE") return readSystem<pstypehiroldat>(file, u"PS", system, Line::titlePE);
  if (selector == u"BE") return readSystem<bstypehiroldat>(file, u"BS", system, Line::titleBE);
  return {};
}

Selection readChoices(KeyedFile& file, const B_String& selector, const B_String& system) {
  rstypehiroldat record;
  if (!readRecord(file, u"RS", system, record)) return {.found = false};
  if (selector == u"K") return {Line::titleKS, record.boxes.rows()};
  if (selector == u"P") return {Line::titlePS, record.curtains.rows()};
  if (selector == u"B") return {Line::titleBS, record.operations.rows()};
  return {};
}

// The rows up to the last one with a code can be chosen.
ListDialog showRows(const Rows& rows, std::vector<Column> columns, short x, short y,
                    const B_String& title) {
  ListDialog dialog(
      {.columns = std::move(columns), .rows = static_cast<int>(rows.size()), .singlePage = true});
  dialog.open(x, y, title);
  for (short number = 0; const Row& row : rows) {
    dialog.setRow(++number, {row.code, row.detail});
    if (!row.code.isBlank()) dialog.validRows = number;
  }
  dialog.writePage();
  return dialog;
}

void chooseRow(ListDialog& dialog, B_String& code, B_String& detail, B_String& key) {
  const bool chosen = dialog.run(key);
  code = chosen ? dialog.cursorCell(1) : u"";
  detail = chosen ? dialog.cursorCell(2) : u"";
}

}  // namespace

void P_hiroldat_kastenpanzerbedienung(const short& y, const short& x, const B_String& selector,
                                      const B_String& system, const B_String& positionBlock,
                                      B_String& code, B_String& text, B_String& key) {
  const ErrorLine line{68520020};
  const auto texts = frmdw1hiroldat::load();
  B_set_errorline(2000);
  withFile(positionBlock, texts, 777, [&](KeyedFile& file) {
    B_set_errorline(2001);
    const Selection selection = readEntries(file, selector, system);
    if (!selection.found) {
      P_listekeinedaten();
      return;
    }
    B_set_errorline(2003);
    ListDialog dialog = showRows(
        selection.rows, {{texts[Line::profileHeading], 11, 11}, {texts[Line::textHeading], 30, 30}},
        x, y, selection.title == Line::none ? u"" : texts[selection.title] + u" " + system);
    if (dialog.validRows == 0) {
      P_listekeinedaten();
      return;
    }
    gosub(2004, [&] { chooseRow(dialog, code, text, key); });
  });
}

void P_hiroldat_rollsyskastenpanzerbedienung(const short& y, const short& x,
                                             const B_String& selector, const B_String& system,
                                             const B_String& positionBlock, B_String& code,
                                             B_String& flag, B_String& key) {
  const ErrorLine line{68520030};
  const auto texts = frmdw1hiroldat::load();
  B_set_errorline(3000);
  withFile(positionBlock, texts, 1012, [&](KeyedFile& file) {
    B_set_errorline(3001);
    const Selection selection = readChoices(file, selector, system);
    if (!selection.found) {
      P_listekeinedaten();
      return;
    }
    B_set_errorline(3003);
    ListDialog dialog = showRows(
        selection.rows, {{texts[Line::systemHeading], 11, 11}, {texts[Line::flagHeading], 11, 11}},
        x, y, texts[selection.title]);
    if (dialog.validRows == 0) {
      context().GetZLayer()->RemoveDialog();
      P_listekeinedaten();
      return;
    }
    gosub(3004, [&] { chooseRow(dialog, code, flag, key); });
  });
}

}  // namespace z6hi
