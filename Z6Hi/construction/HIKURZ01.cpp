/*
 * Lists the records of one kind from a keyed file and hands back the first cell of the chosen row.
 * The entry procedure fills in defaults, opens the file and has the kind's first and last record
 * looked up before a dialog is opened. From then on KeyedPages drives the paging and calls back to
 * read a record and to fill a row. All reads land in one shared record, so a row has to be filled
 * before the next read.
 */
#include "Z6Hi/construction/HIKURZ01.h"

#include <optional>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/KeyedPages.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/number_format.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr char kSource[] = R"(Z6Hi\HIKURZ01.CPP)";
constexpr char16_t kStandardEnding[] = u"1.gl1 ";
constexpr short kInMasterData = 0;
constexpr short kAtPath = 1;

// One character for the kind and the two bytes of the number.
constexpr int kKeyLength = 3;
// Serves as the upper search key in findRange, so the range is meant for numbers from 0 up to this
// one.
constexpr short kHighestNumber = 30000;
constexpr int kRows = 15;
constexpr int kLetteredRows = 13;
constexpr short kSingleWidth = 8;
constexpr short kDoubleWidth = 9;
// Smaller values leave their cell empty. The float nearest to 0.01 is about 0.0099999998 as a
// double, so in kind "r" it already counts as smaller; kind "e" also leaves out 0.01 itself.
constexpr double kSmallestValue = 0.01;

// Key 0: kind, number.
struct kurztypehikurz01 {
  B_FixString<1> kind;
  short number = 0;
  B_FixString<6> code;
  B_FixString<30> text;
  B_FixString<8> value;  // the image of a float in kind "r", of a double in kind "e"
  B_FixString<259> unread;

  // Prepares the record for a row without data. Eight blanks taken as a float or a double give a
  // tiny positive number, far below kSmallestValue, so fillRow shows no value for it.
  void blank() {
    number = 0;
    code = u"";
    text = u"";
    value = u"";
  }
};
static_assert(sizeof(kurztypehikurz01) == 610);

struct frmdw1hikurz01 {
  TextHead head;
  B_FixString<30> titleS;
  B_FixString<30> titleG;
  B_FixString<30> titleR;
  B_FixString<30> titleE;
  B_FixString<16> titleW;
  B_FixString<8> codeHeading;
  B_FixString<11> textHeading;
  B_FixString<8> valueHeadingR;
  B_FixString<6> valueHeadingE;
};
static_assert(sizeof(frmdw1hikurz01) == 366);

// A kind that has no entry in the table leaves the title as it is.
void applyDefaultTitle(B_String& title, const B_String& kind, const frmdw1hikurz01& text) {
  const std::pair<B_String, B_String> titles[] = {{u"s", text.titleS},
                                                  {u"g", text.titleG},
                                                  {u"r", text.titleR},
                                                  {u"e", text.titleE},
                                                  {u"w", text.titleW}};
  for (const auto& [letter, line] : titles) {
    if (kind == letter) title = line;
  }
}

// Both real paths end in a blank, which Btrieve takes as the end of a file name. Any other file
// mode gives an empty name.
B_String pathOf(const B_String& stem, short fileMode, const B_String& ending) {
  if (fileMode == kInMasterData) return masterDataPath(stem + kStandardEnding);
  return fileMode == kAtPath ? stem + ending + u" " : u"";
}

ListDialog::Layout layoutOf(const B_String& kind, const frmdw1hikurz01& text) {
  const Column code{text.codeHeading, 8, 6};
  const Column letter{text.codeHeading, 8, 1};
  const Column description{text.textHeading, 30, 30};
  if (kind == u"r") return {{code, description, {text.valueHeadingR, 8, kSingleWidth}}, kRows};
  if (kind == u"e") {
    // Thirteen rows make the letters of two pages run from A to Z.
    return {{letter, description, {text.valueHeadingE, 6, kDoubleWidth}}, kLetteredRows};
  }
  return {{code, description}, kRows};
}

B_String formatted(double value, short width) {
  formatfuerzahl format;
  format.muster = u".01";
  format.nachkommastellen = 2;
  format.breite = width;
  format.ausrichtung = u"r";
  return P_formzahl(value, format);
}

// The records of one kind in an open file.
class Designations {
 public:
  // The layout is made from the member kind_, not from the parameter, which has been moved from by
  // then. This relies on kind_ being declared before dialog_.
  Designations(KeyedFile& file, B_String kind, const frmdw1hikurz01& text)
      : file_(file), kind_(std::move(kind)), dialog_(layoutOf(kind_, text)) {}

  // Nothing when the kind has no records.
  std::optional<KeyRange> findRange() {
    KeyRange range{keyOf(0)};
    B_String key = range.lowestKey;
    // Goes through the private read, so a hit on the next kind counts as the end of the file and
    // means that there are no records.
    if (!delivered(read(btr::kGetGreaterOrEqual, key))) return std::nullopt;
    // The position belongs to the record read last and has to be fetched before the next search.
    range.first = file_.position();
    key = keyOf(kHighestNumber);
    // No test of the kind here: the first search has found a record of this kind, so with numbers
    // up to 30000 the search downwards meets that one before any other kind.
    if (file_.read(btr::kGetLessOrEqual, bufferOf(record_), key) != btr::kOk) return std::nullopt;
    range.last = file_.position();
    return range;
  }

  // Returns the first cell of the chosen row, or " ".
  B_String choose(const KeyRange& range, short x, short y, const B_String& title, B_String& key) {
    KeyedPages pages(
        dialog_,
        {.read = [&](short operation, B_String& at) { return read(operation, at); },
         .fillRow =
             [&](short row, bool hasRecord) {
               if (!hasRecord) record_.blank();
               fillRow(row);
             },
         .marker = [&] { return file_.position(); },
         .readAt = [&](const B_String& marker,
                       B_String& at) { return file_.readAt(marker, bufferOf(record_), at); },
         .source = kSource,
         .raiseLine = 383,
         .showsRowByRow = true});
    Paging paging = pages.paging({.pressed = PagingStyle::Pressed::whenTurning});
    // The page count has to change before the page is turned, since fillRow works out the letters
    // from it while the new page is filled. The capture keeps the earlier `turn`, which the
    // assignment then replaces.
    paging.turn = [this, turn = paging.turn](Direction direction) {
      pagesBefore_ += stepOf(direction);
      turn(direction);
    };
    dialog_.open(x, y, title);
    // Starts at the lowest key, which fits pagesBefore_ being 0 at the beginning.
    pages.show(range, range.lowestKey);
    return dialog_.run(key, paging) ? dialog_.cursorCell(1) : u" ";
  }

 private:
  B_String keyOf(short number) const { return (kind_ + B_mkiS(number)).leftB(kKeyLength); }

  short read(short operation, B_String& key) {
    // The file holds several kinds one after the other, so a record of a neighbouring kind is
    // reported as the end of the file and the paging stops there. Failures keep their own status.
    const short status = file_.read(operation, bufferOf(record_), key);
    return delivered(status) && record_.kind != kind_ ? btr::kEndOfFile : status;
  }

  void fillRow(short row) {
    if (kind_ == u"r") {
      const double value = B_cvs(record_.value);
      // The number 0, which a blanked record also has, gives an empty cell; from any other the
      // last two characters are shown.
      dialog_.setRow(row,
                     {record_.number == 0 ? u"" : B_Str(record_.number).rightB(2), record_.text,
                      value < kSmallestValue ? u"" : formatted(value, kSingleWidth)});
    } else if (kind_ == u"e") {
      const double value = B_cvd(record_.value);
      // Row 1 of the second page gets 65 + 13 + 0 = 78, an N. Page 14 ends at 246, but row 10 of
      // page 15 would need 256, which is past the code page.
      dialog_.setRow(row, {B_Chr('A' + pagesBefore_ * kLetteredRows + row - 1), record_.text,
                           value <= kSmallestValue ? u"" : formatted(value, kDoubleWidth)});
    } else if (kind_ == u"s" || kind_ == u"g") {
      dialog_.setRow(row, {record_.code, record_.text});
    } else {
      // Cell 1 is left alone, so for these kinds the caller gets no code back.
      dialog_.setCell(2, row, record_.text);
    }
  }

  KeyedFile& file_;
  B_String kind_;
  ListDialog dialog_;
  kurztypehikurz01 record_;
  int pagesBefore_ = 0;
};

}  // namespace

void P_hikurz01(const short& x, const short& y, B_Array<B_String>& result, B_String& kind,
                B_String& key, B_String& title, const B_String& stem, const short& fileMode,
                B_String& ending) {
  const auto text = loadText<frmdw1hikurz01>(u"HIKURZ01.bas1");
  const ErrorLine line{403031000};
  B_set_errorline(10000);
  try {
    // The kind has to be settled before the title, which is chosen by it. These defaults are
    // written into the caller's own variables.
    if (kind.isBlank()) kind = u"s";
    if (title.isBlank()) applyDefaultTitle(title, kind, text);
    if (fileMode == kAtPath && ending.isBlank()) ending = kStandardEnding;

    KeyedFile file;
    const short status = file.open(pathOf(stem, fileMode, ending));
    // A locked file ends the call without raising an error here, and `result` stays unchanged, as
    // it does when there are no data.
    if (status == btr::kFileLocked) return;
    if (status == btr::kFileMissing) {
      P_listekeinedaten();
      return;
    }
    if (status != btr::kOk) raiseStatus(status, kSource, 328);

    B_set_errorline(29000);
    Designations designations(file, kind, text);
    if (const auto range = designations.findRange()) {
      gosub(10100, [&] { result(1) = designations.choose(*range, x, y, title, key); });
    } else {
      P_listekeinedaten();
    }
  } catch (RuntimeError) {
    reportError(60000);
  }
}

}  // namespace z6hi
