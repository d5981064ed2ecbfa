/*
 * Turns three sources into the same four-part row: a file of fixed-size records, a service reply
 * and a keyed file. ModeFile must be opened before its counts or rows are read, since the record
 * count taken then bounds the rows. StandardDirectory works on the caller's position block and
 * flag; prepare comes first, and a flag of 0 after it means there are no rows to ask for. A place
 * without an entry yields a blank row, while an unexpected status of the keyed file is raised as
 * an error.
 */
#include "Z6Hi/construction/HIBERMOD_rows.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/profile_records.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/common/service_call.h"
#include "platform/paths/paths.h"
#include "platform/widgets/notices.h"

namespace z6hi::modes {
namespace {

struct bermodustype {
  B_FixString<4> code;
  B_FixString<55> text;
  B_FixString<4> extra;
};
static_assert(sizeof(bermodustype) == 126);

// The record's text has 55 characters: the first 50 are shown, and the last one becomes the row's
// mark.
constexpr Field kShownText{1, 50};
// The header holds one count after the other, in the order of the sections.
constexpr int kCountWidth = 4;

struct stdvzkattype {
  ShortImage number;  // key 0
  B_FixString<4> code;
  B_FixString<30> text;
  B_FixString<3> extra;
  B_FixString<5> unread;

  bool isUsed() const { return !code.str().isBlank(); }
};
static_assert(sizeof(stdvzkattype) == 88);

// H codes keep their spelling after the prefix, R, J, G and C codes are rebuilt from the number
// behind the letter, and other codes are the key themselves. A blank code gives an empty key,
// which makes rowOf take the text straight from the record.
B_String resourceKeyOf(const B_String& code) {
  const B_String prefix = u"PROF_STD_BMODE_";
  const B_String letter = code.leftB(1);
  if (letter == u"H") return prefix + code.rTrim();
  if (B_String(u"RJGC").contains(letter)) {
    return prefix + letter + digitsOf(roundToShort(code.midB(2).val()));
  }
  return code.rTrim();
}

Row rowOf(const bermodustype& record) {
  const B_String key = resourceKeyOf(record.code);
  const B_String text = record.text.str()[kShownText];
  return {record.code, key.empty() ? text : resourceText(key, text), record.text.str().rightB(1),
          record.extra};
}

// 0 for a text that is anything else.
std::int32_t wholeNumberIn(const B_String& text) {
  const std::size_t signLength = text.startsWith(u"-") || text.startsWith(u"+") ? 1 : 0;
  if (text.view().find_first_not_of(u"0123456789", signLength) != std::u16string::npos) return 0;
  const std::int32_t number = roundToLong(text.val());
  // A value that comes out of the rounding changed counts as no number.
  return number == text.val() ? number : 0;
}

// Drops the first character of the short name and keeps three digits of the rest: B7 becomes F007.
// A rest that is no whole number becomes F000.
B_String referenceCodeOf(const B_String& shortName) {
  return u"F" + (u"000" + digitsOf(wholeNumberIn(shortName.midB(2).trim()))).rightB(3);
}

[[noreturn]] void raiseDirectoryStatus(short status, std::int32_t errorLine, int raiseLine) {
  context().GetErrorLine() = errorLine;
  raiseStatus(status, "Z6Hi\\HIBERMOD.CPP", raiseLine);
}

}  // namespace

bool ModeFile::open(const B_String& letters) {
  const B_String standardPath = masterDataPath(u"BERMODUS.INT");
  // The standard file must be there even when the other one is read.
  if (B_dpath(standardPath).empty()) return false;
  file_.open(u"RANDOM |ACCESS |READ",
             letters.contains(u"-") ? masterDataPath(u"BERMODUH.INT") : standardPath,
             sizeof(bermodustype));
  recordCount_ = file_.recordCount();
  return recordCount_ > 0;
}

RowCounts ModeFile::rowCounts() const {
  const auto header = file_.read<bermodustype>(1);
  const B_String numbers = header.code.str() + header.text;
  RowCounts counts{};
  for (int index = 0; index < static_cast<int>(Section::F); ++index) {
    // The counts run on across the border between the header's fields: the first fills the 4
    // characters of the code, and the eighth, at index 7, stands at characters 29 to 32 of the
    // joined string.
    counts[index] = roundToShort(numbers.midB(index * kCountWidth + 1, kCountWidth).val());
  }
  return counts;
}

Row ModeFile::row(int number) const {
  Row found;
  // Record 1 is the header, so row 1 is record 2.
  const int record = number + 1;
  if (record <= recordCount_) {
    gosub(30030, [&] { found = rowOf(file_.read<bermodustype>(record)); });
  }
  return found;
}

std::vector<Row> fetchReferences() {
  const WindowHandle parent = context().GetZLayer()->GetAktWindowNNA();
  Z_ExchangeItemClass request(u"ChooserKonstruktionsBezuege");
  request.AddValue(u"MitNullen", true);
  Z_Error errors;
  const ServiceReply reply = callService(u"refwahl32", u"liste_KonsBezug", request, parent, errors);

  std::vector<Row> references;
  const ReplyItem list = reply[u"Server_KonsBezug"][u"liste_konstruktionsbezuege"];
  for (const ReplyItem& reference : list.keyedElements()) {
    // An item that lacks the flag counts as not in use.
    if (!reference[u"belegt"].flag().value_or(false)) continue;
    references.push_back({.code = referenceCodeOf(reference[u"kurzbezeichnung"].textOrEmpty()),
                          .text = reference[u"bezeichnung"].textOrEmpty(),
                          .extra = reference[u"einheit"].textOrEmpty()});
  }
  return references;
}

// Opening can drop the flag, so it is tested only afterwards; the counting needs the open file.
void StandardDirectory::prepare() {
  if (!isOpen()) gosub(31010, [&] { open(); });
  if (isOffered()) gosub(31020, [&] { countPages(); });
}

// A path that is not found withdraws the directory quietly. If the open call itself reports the
// file missing, a notice appears; any other failure is raised, with the file closed and the flag
// at 0 by then.
void StandardDirectory::open() {
  const B_String path = masterDataPath(u"STDVZKAT.BTR ");
  if (B_dpath(path).empty()) {
    flag_ = 0;
    return;
  }
  const short status = file_.open(path);
  if (status == btr::kOk) return;
  file_.close();
  flag_ = 0;
  if (status != btr::kFileMissing) raiseDirectoryStatus(status, 403002011, 786);
  P_listekeinedaten();
}

// The last entry with a code sets the number of pages, and gaps before it count: number 31 gives
// (31 + 14) / 15 = 3 pages.
void StandardDirectory::countPages() {
  stdvzkattype entry;
  B_String key = B_Space(2);
  short status = file_.read(btr::kGetLast, bufferOf(entry), key);
  while (status == btr::kOk && !entry.isUsed()) {
    status = file_.read(btr::kGetPrevious, bufferOf(entry), key);
  }
  if (status == btr::kOk) {
    pageCount_ = pagesFor(entry.number.value());
  } else if (status == btr::kEndOfFile) {
    // Stepping back met no entry with a code, so there is nothing to offer.
    flag_ = 0;
  } else {
    raiseDirectoryStatus(status, 403002013, 821);
  }
}

Row StandardDirectory::row(int number) {
  stdvzkattype entry;
  B_String key = B_mkiS(static_cast<short>(number));
  const short status = file_.read(btr::kGetEqual, bufferOf(entry), key);
  if (status == btr::kKeyNotFound) return {};
  if (status != btr::kOk) raiseDirectoryStatus(status, 403002012, 1973);
  // An entry without a code is treated like a missing number, just as countPages passes over such
  // entries at the end.
  if (!entry.isUsed()) return {};
  return {entry.code, entry.text, entry.text.str().rightB(1), entry.extra};
}

}  // namespace z6hi::modes
