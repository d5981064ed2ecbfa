/*
 * Looks up single VAT keys in a Btrieve file and shows the whole file as a choice list. The key
 * check and the rate query go through Lookup, which opens the file with P_himwst0_oeffnen and
 * closes it when it goes out of scope. P_himwst0 opens a KeyedFile itself and lets Table page
 * through it. A missing or locked file is handled as a normal outcome; unexpected statuses are
 * raised and end in the catch block of the exported function, which reports them.
 */
#include "Z6Hi/commercial/HIMWST0.h"

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/KeyedPages.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/runtime/conversions.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr char kSource[] = R"(Z6Hi\HIMWST0.CPP)";
// 68 bytes are 34 characters of two bytes each.
constexpr short kRecordLength = sizeof(steuer0) / sizeof(char16_t);
constexpr int kKeyLength = decltype(steuer0::schluessel)::kWidth;
constexpr short kAlertMode = 1;
constexpr int kRows = 15;

// Btrieve reads a file name up to a blank or a zero, hence the blank at the end.
B_String filePath() { return dataArea(Area::vatFile) + u"STAMSTEU.DAT "; }

enum KeyStatus : short {
  kValid = 0,
  kUnknownKey = 1,
  kNotChecked = -1,
  kLocked = btr::kFileLocked
};

// What the mode of the key check asks for.
struct CheckMode {
  short number;

  bool alertsOnKey() const { return number > 0 && number != 4; }
  bool alertsOnFile() const { return alertsOnKey() && number != 2; }
  bool describes() const { return number > 1; }
};

struct frmdw1himwst0 {
  TextHead head;
  B_FixString<5> keyHeading;
  B_FixString<20> descriptionHeading;
  B_FixString<20> title;
};
static_assert(sizeof(frmdw1himwst0) == 118);

struct frmdw2himwst0 {
  TextHead head;
  B_FixString<40> unknownKey;
  B_FixString<40> missingFile;
};
static_assert(sizeof(frmdw2himwst0) == 188);

struct frmdw3himwst0 {
  TextHead head;
  B_FixString<40> lockedFile;
};
static_assert(sizeof(frmdw3himwst0) == 108);

void alert(const B_String& message, const B_String& title, Point cell) {
  showAlert({message.rTrim()}, kAlertMode, title, cell);
}

void alertLockedFile(Point cell = {}) {
  alert(loadText<frmdw3himwst0>(u"HIMWST0.bas3").lockedFile, u"", cell);
}

// The file, open for the reading of one record.
class Lookup {
 public:
  // The open fills the members, whose initializers have already run by then. It does not raise a
  // failure, so users have to look at openStatus() before they read.
  Lookup() { P_himwst0_oeffnen(openStatus_, block_, records_, length_); }
  // A copy would close the same position block a second time.
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;
  ~Lookup() { closeKeyedFile(block_); }

  short openStatus() const { return openStatus_; }
  // `key` is taken by value, so whatever the read does to it does not reach the caller's key.
  short read(B_String key) {
    return KeyedFile(block_).read(btr::kGetEqual, firstCharacters(bufferOf(records_(1)), length_),
                                  key);
  }
  const steuer0& record() const { return records_(1); }

 private:
  short openStatus_ = btr::kOk;
  B_String block_;
  B_Array<steuer0> records_{1, 1};
  short length_ = 0;
};

KeyStatus checkKey(B_String& vatKey, CheckMode mode, Point alertCell) {
  const auto text = loadText<frmdw2himwst0>(u"HIMWST0.bas2");
  const auto explain = [&](const B_String& message) {
    gosub(51500, [&] { alert(message, u" ", alertCell); });
  };
  Lookup lookup;
  // P_himwst0_oeffnen has already turned an incompatible mode into this status, so one comparison
  // covers both.
  if (lookup.openStatus() == btr::kFileLocked) {
    if (mode.alertsOnFile()) alertLockedFile(alertCell);
    return kLocked;
  }
  if (lookup.openStatus() == btr::kFileMissing) {
    if (mode.alertsOnFile()) explain(text.missingFile);
    return kNotChecked;
  }
  if (lookup.openStatus() != btr::kOk) raiseStatus(lookup.openStatus(), kSource, 756);

  B_set_errorline(51000);
  const short status = lookup.read(vatKey);
  if (status == btr::kKeyNotFound) {
    if (mode.alertsOnKey()) explain(text.unknownKey);
    return kUnknownKey;
  }
  if (!delivered(status)) raiseStatus(status, kSource, 797);
  // The key is replaced only here, after a successful read; with any other outcome the caller
  // keeps the key as passed.
  if (mode.describes()) vatKey = lookup.record().bezeichnung;
  return kValid;
}

// Without the blank that `B_Str` puts in front of a rate that is not negative.
B_String rateOf(const steuer0& record) {
  // A stored 1900 becomes 19 and then "19"; 750 becomes "7.5".
  return B_Str(static_cast<float>(B_cvi(record.satz)) / 100.0F).lTrim();
}

// The whole file in a list dialog.
class Table {
 public:
  Table(KeyedFile& file, const frmdw1himwst0& text)
      : file_(file),
        title_(text.title),
        dialog_({.columns = {{text.keyHeading, 5, 3}, {text.descriptionHeading, 20, 20}},
                 .rows = kRows}) {}

  // Shows the page at `search`, and returns whether there is a list.
  bool show(short x, short y, const B_String& search) {
    // Reading the first and the last record marks the two ends of the range for the paging. Each
    // position has to be taken right after its read, because it belongs to the record read last.
    // The dialog opens only once a first record has arrived, so an empty file brings up the notice
    // alone.
    KeyRange range{B_Space(kKeyLength)};
    B_String key = range.lowestKey;
    const short status = read(btr::kGetFirst, key);
    if (status == btr::kEndOfFile) P_listekeinedaten();
    if (!delivered(status)) return false;
    dialog_.open(x, y, title_);
    range.first = file_.position();
    read(btr::kGetLast, key);
    range.last = file_.position();
    pages_.show(range, search);
    return true;
  }

  // Returns the chosen row, or "".
  B_String choose(bool withDescription, B_String& key) {
    const bool chosen = dialog_.run(key, pages_.paging({.pressed = PagingStyle::Pressed::always,
                                                        .cursor = PagingStyle::Cursor::topAlways,
                                                        .beepsAtEnds = true}));
    if (!chosen) return {};
    return dialog_.cursorCell(1) + (withDescription ? u"|" + dialog_.cursorCell(2) : u"");
  }

 private:
  // 34 characters of record and 66 spare ones make a buffer of 100 characters, or 200 bytes.
  struct RecordBuffer {
    steuer0 record;
    B_FixString<100 - kRecordLength> spare;
  };
  static_assert(sizeof(RecordBuffer) == 200);

  short read(short operation, B_String& key) {
    return file_.read(operation, bufferOf(buffer_), key);
  }

  void fillRow(short row, bool hasRecord) {
    // The buffer still holds the record read last, which would otherwise appear again in the rows
    // after the end of the data.
    if (!hasRecord) fillWithText(bufferOf(buffer_), {});
    gosub(12000, [&] {
      dialog_.setRow(row, {buffer_.record.schluessel, buffer_.record.bezeichnung});
    });
  }

  KeyedFile& file_;
  B_String title_;
  RecordBuffer buffer_;
  ListDialog dialog_;
  // The callbacks capture `this` and work on `file_`, `buffer_` and `dialog_`. Those members are
  // therefore declared first, and a copied Table would go on using the members of the one it was
  // copied from.
  KeyedPages pages_{
      dialog_,
      {.read = [this](short operation, B_String& key) { return read(operation, key); },
       .fillRow = [this](short row, bool hasRecord) { fillRow(row, hasRecord); },
       .marker = [this] { return file_.position(); },
       .readAt = [this](const B_String& marker,
                        B_String& key) { return file_.readAt(marker, bufferOf(buffer_), key); },
       .source = kSource,
       .raiseLine = 373,
       .stopsAtBounds = false}};
};

}  // namespace

void P_himwst0_oeffnen(short& status, B_String& positionBlock, const B_Array<steuer0>& /*records*/,
                       short& length) {
  const ErrorLine line{403053010};
  const EmptyUpString up;
  B_set_errorline(9000);
  length = kRecordLength;
  // Btrieve keeps the state of the open file in this block. It must have its full length before
  // the call, and later operations on the file need the same block.
  positionBlock = B_Space(btr::kPositionBlockLength);
  B_String path = filePath();
  status = P_btrvfar(btr::kOpen, positionBlock, {}, path, 0).status;
  if (status == btr::kIncompatibleMode) status = btr::kFileLocked;
}

void P_himwst0_schluesselpruef(B_String& vatKey, short& status, const short& mode, const short& x,
                               const short& y, const short& /*spare*/) {
  const ErrorLine line{403053020};
  const EmptyUpString up;
  try {
    status = checkKey(vatKey, {mode}, {x, y});
  } catch (RuntimeError) {
    status = kNotChecked;
    reportError(60030);
  }
}

void P_mwststeuersatz(const B_String& vatKey, B_String& rate, B_String& description) {
  const ErrorLine line{403053030};
  const EmptyUpString up;
  B_set_errorline(2000);
  try {
    Lookup lookup;
    if (lookup.openStatus() == btr::kFileMissing) return;
    if (lookup.openStatus() == btr::kFileLocked) {
      alertLockedFile();
      return;
    }
    if (lookup.openStatus() != btr::kOk) raiseStatus(lookup.openStatus(), kSource, 906);

    B_set_errorline(5000);
    // The search is for an exact match over the whole key, so a shorter key such as "1" is first
    // brought to three characters.
    const short status = lookup.read(vatKey.padded(kKeyLength));
    const bool found = status == btr::kOk;
    if (!found && status != btr::kKeyNotFound) raiseStatus(status, kSource, 962);
    // Both results are assigned only after the last point that can return early or raise a status.
    rate = found ? rateOf(lookup.record()) : u"0";
    description = found ? lookup.record().bezeichnung.str() : u"";
  } catch (RuntimeError) {
    reportError(60020);
  }
}

void P_himwst0(const short& y, const short& x, B_Array<B_String>& args, const B_String& search,
               B_String& key) {
  const ErrorLine line{403053000};
  const EmptyUpString up;
  B_set_errorline(10000);
  try {
    const auto text = loadText<frmdw1himwst0>(u"HIMWST0.bas1");
    KeyedFile file;
    // This open does not go through P_himwst0_oeffnen, so an incompatible mode arrives under its
    // own status and needs its own case.
    switch (const short status = file.open(filePath())) {
      case btr::kOk:
        gosub(10100, [&] {
          B_set_errorline(29000);
          Table table(file, text);
          // `key` carries the request in and the ending key out, so the request is read and
          // cleared before the dialog runs. If there is no list to show, `args` stays unchanged.
          const bool textMode = key.lCase() == u"text";
          if (textMode) key = u"";
          if (table.show(x, y, search)) args(1) = table.choose(textMode, key);
        });
        break;
      case btr::kFileMissing:
        P_listekeinedaten();
        break;
      case btr::kFileLocked:
      case btr::kIncompatibleMode:
        alertLockedFile();
        break;
      default:
        raiseStatus(status, kSource, 284);
    }
  } catch (RuntimeError) {
    reportError(60010);
  }
}

}  // namespace z6hi
