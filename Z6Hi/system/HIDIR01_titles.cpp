// The titles that the file chooser reads from inside the files.
#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/system/HIDIR01.h"
#include "Z6Hi/system/HIDIR01_files.h"

namespace z6hi {
namespace {

constexpr char16_t kReadRecords[] = u"RANDOM |ACCESS |READ";
constexpr char16_t kReadLines[] = u"I";
constexpr short kCannotBeOpened = 80;

struct frmdw1hidir01 {
  TextHead head;
  B_FixString<15> inUse;
};
static_assert(sizeof(frmdw1hidir01) == 58);

// Its 76 bytes are also the record length with which P_hidir01_lesen02 opens the file, so a
// changed field would move every record after the first.
struct CalculationHeader {
  B_FixString<30> title;
  B_FixString<8> rest;
};
static_assert(sizeof(CalculationHeader) == 76);

B_String inUseNotice() { return loadText<frmdw1hidir01>(u"HIDIR01.bas1").inUse.str().rTrim(); }

B_String errorTitle(RuntimeError error, const B_String& path) {
  return u"ERROR (" + digitsOf(static_cast<std::int32_t>(error)) + u") - " + path;
}

B_String statusTitle(short operation, short status, const B_String& path) {
  return u"STATUS " + digitsOf(operation) + u"/" + digitsOf(status) + u" - " + path;
}

// The title that `read` finds in a file without keys, or why it found none.
template <class Read>
B_String titleOrReason(const B_String& path, const Read& read) {
  // Loaded outside the try block, so that a failure to load the notice is not shown as an error of
  // the listed file.
  const B_String inUse = inUseNotice();
  try {
    return read();
  } catch (RuntimeError error) {
    // A denied permission is shown as the file being in use; any other error gives its number and
    // the path.
    return error == kPermissionDenied ? inUse : errorTitle(error, path);
  }
}

// Expects a name in upper case, and finds the letters anywhere in it, not just in the extension.
bool isLetterText(const B_String& name) { return name.contains(u"TTX") || name.contains(u"TTS"); }

// A trade file keeps its text record under the end of its own name.
B_String textRecordKey(const B_String& name) {
  if (isLetterText(name)) return u"XXBRIEFTX0" + B_mkiS(1);
  // "HAND07.DAT" has its ".DAT" at 7, so the key is the three characters from 4 on, "D07", filled
  // up to 50.
  return name.midB(name.inStrB(u".DAT") - 3, 3).padded(50);
}

B_String titleInTextRecord(KeyedFile& file, const B_String& path, hilfstypehidir01& record) {
  constexpr Field kLetterDate{13, 22};
  constexpr Field kLetterTitle{73, 102};
  constexpr Field kTradeTitle{15, 131};
  static_assert(kLetterTitle.width() == kLetterTitleLength);

  const B_String name = upperCaseNameOf(path);
  B_String key = textRecordKey(name);
  const short status = file.read(btr::kGetEqual, bufferOf(record), key);
  // A missing record is no error. The dash is filled up to the title's length, so it ends where a
  // letter text's date would begin.
  if (status == btr::kKeyNotFound) return B_String(u"-").padded(kLetterTitleLength);
  if (!delivered(status)) return statusTitle(btr::kGetEqual, status, path) + u"(" + key + u")";
  const B_String text = record.text;
  // The title comes first with exactly 30 characters, so the date starts at 31 and can be split
  // off by position.
  return isLetterText(name) ? text[kLetterTitle] + text[kLetterDate] : text[kTradeTitle].lTrim();
}

}  // namespace

B_String titleOfFile(const B_String& mask, const B_String& path, short titleWidth) {
  const ErrorLine line{38000040};
  // Calculation texts are told by the mask alone, trade files by name and mask together, the
  // others by the file's name. Whatever fits none of these is read as fixed-length records.
  const B_String pattern = upperCaseNameOf(mask);
  const B_String name = upperCaseNameOf(path);
  // The readers put their record into element 1, so the array has to start there.
  B_Array<hilfstypehidir01> records(1, 1);
  B_String title;
  if (pattern.contains(u"TXKALK")) {
    P_hidir01_lesen02(path, title);
  } else if ((name.contains(u"HAND") && pattern.contains(u".DAT")) || isLetterText(name)) {
    P_hidir01_lesen04(path, records, titleWidth, title);
  } else if (name.contains(u"BARSUB") || name.contains(u"TXFAKT")) {
    P_hidir01_lesen01(path, title);
  } else {
    P_hidir01_lesen03(path, records, titleWidth, title);
  }
  return title;
}

void P_hidir01_lesen00(const B_String& maske, const B_String& name, B_String& title,
                       const short& titleWidth, const short& /*spare*/, const short& kind) {
  title = {};
  B_String path;
  P_hidir01_dateiname(maske, name, kind, path);
  // A mask without a wildcard gives no path for files other than letter texts, and the title stays
  // empty.
  if (!path.empty()) title = titleOfFile(maske, path, titleWidth);
}

void P_hidir01_lesen01(const B_String& path, B_String& title) {
  constexpr Field kBarsubTitle{1, 30};
  constexpr Field kInvoiceTitle{26, 55};
  const ErrorLine line{38000050};
  // Both fields are 30 characters wide, the most that titleWidthFor allows for this kind.
  const Field field = upperCaseNameOf(path).contains(u"BARSUB") ? kBarsubTitle : kInvoiceTitle;
  // Opening and reading both happen inside the lambda, so a failure of either becomes the title.
  title = titleOrReason(path, [&] {
    const RandomFile file(kReadLines, path, kNoRecords);
    return B_fxscanf_cpp(file.number())[field];
  });
}

void P_hidir01_lesen02(const B_String& path, B_String& title) {
  constexpr int kHeaderRecord = 2;
  const ErrorLine line{38000060};
  title = titleOrReason(path, [&] {
    const RandomFile file(kReadRecords, path, sizeof(CalculationHeader));
    // With records of 76 bytes, record 2 starts at byte 77.
    return file.read<CalculationHeader>(kHeaderRecord).title.str();
  });
}

void P_hidir01_lesen03(const B_String& path, B_Array<hilfstypehidir01>& records,
                       const short& titleWidth, B_String& title) {
  constexpr Field kTitle{26, 74};
  const ErrorLine line{38000070};
  title = titleOrReason(path, [&] {
    const RandomFile file(kReadRecords, path, sizeof(hilfstypehidir01));
    file.read(1, records(1));
    // At most 49 characters are taken from the record, then as many as `titleWidth` allows. The
    // whole record stays in the caller's array.
    return records(1).text.str()[kTitle].leftB(titleWidth);
  });
}

void P_hidir01_lesen04(const B_String& path, B_Array<hilfstypehidir01>& records,
                       const short& /*titleWidth*/, B_String& title) {
  const ErrorLine line{38000080};
  const B_String inUse = inUseNotice();
  // Btrieve expects a file name to be terminated, hence the blank. The opening test and the status
  // title use the path without it.
  const B_String fileName = path + u" ";
  try {
    KeyedFile file;
    // Must start as kOk, because P_hidir01_oeffnentest writes the status only on failure.
    short status = btr::kOk;
    // Letter texts are first opened as ordinary files. If that fails, the keyed open is skipped
    // and the title says that the file is in use.
    if (isLetterText(upperCaseNameOf(path))) P_hidir01_oeffnentest(status, path);
    if (status == btr::kOk) status = file.open(fileName);
    if (status == btr::kOk) {
      title = titleInTextRecord(file, path, records(1));
    } else if (status == kCannotBeOpened || status == btr::kIncompatibleMode) {
      title = inUse;
    } else {
      title = statusTitle(btr::kOpen, status, path);
    }
  } catch (RuntimeError error) {
    // Reached when the keyed file throws instead of returning a status, so the title shows a
    // runtime error number, not a STATUS pair.
    title = errorTitle(error, fileName);
  }
}

void P_hidir01_oeffnentest(short& status, const B_String& path) {
  const ErrorLine line{38000080};
  try {
    const RandomFile file(kReadLines, path, kNoRecords);
  } catch (RuntimeError) {
    // Every runtime error ends up as this one status, whatever its cause. On success `status`
    // keeps the caller's value.
    status = kCannotBeOpened;
  }
}

}  // namespace z6hi
