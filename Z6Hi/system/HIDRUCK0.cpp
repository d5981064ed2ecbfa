#include "Z6Hi/system/HIDRUCK0.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/paths/paths.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr int kMostPrinters = 9;

struct druckersatz {
  short number1 = 0;
  B_FixString<8> text1;
  B_FixString<3> text2;
  short number2 = 0;
  B_FixString<30> name;
  B_FixString<154> settings;  // the print programs' own
};
static_assert(sizeof(druckersatz) == 394);

struct frmdw1hidruck0 {
  TextHead head;
  B_FixString<30> title;
  B_FixString<3> numberHeading;
  B_FixString<30> nameHeading;
  B_FixString<7> unusedHeading;
};
static_assert(sizeof(frmdw1hidruck0) == 168);

B_String printerFilePath() { return masterDataPath(u"DRUCKER1.INT"); }

// The names of printers `first` to `last`, as far as the file has them. A transient error is shown
// and the file is opened again, a few times at most.
std::vector<B_String> readNames(int first, int last, std::int32_t label) {
  constexpr RuntimeError kTransientError = 202;
  constexpr int kMostRetries = 3;
  for (int retries = 0;; ++retries) {
    try {
      B_set_errorline(label);
      const RandomFile file(u"RANDOM", printerFilePath(), sizeof(druckersatz));
      const int end = std::min<int>(last, file.recordCount());
      std::vector<B_String> names;
      for (int number = first; number <= end; ++number) {
        names.push_back(file.read<druckersatz>(number).name);
      }
      return names;
    } catch (RuntimeError error) {
      if (error != kTransientError || retries == kMostRetries) throw;
      reportError();
    }
  }
}

}  // namespace

void P_hidruck0(const short& x, const short& y, B_Array<B_String>& args, B_String& key) {
  const ErrorLine line{403014000};
  B_set_errorline(30000);
  try {
    const auto text = loadText<frmdw1hidruck0>(u"HIDRUCK0.bas1");
    const std::vector<B_String> names = readNames(1, kMostPrinters, 1200);
    if (names.empty()) {
      P_listekeinedaten();
      return;
    }
    ListDialog dialog({.columns = {{text.numberHeading, 3, 3}, {text.nameHeading, 17, 30}},
                       .rows = kMostPrinters,
                       .singlePage = true});
    dialog.open(y, x, text.title);
    for (const B_String& name : names) {
      const int row = ++dialog.validRows;
      dialog.setRow(row, {digitsOf(row).rightAligned(3), name});
    }
    dialog.writePage();
    B_String endingKey;
    const bool chosen = dialog.run(endingKey);
    args(0) = chosen ? dialog.cursorCell(1).trim() : u"";
    args(1) = chosen ? dialog.cursorCell(2) : u"";
    key = endingKey;
  } catch (RuntimeError) {
    reportError();
  }
}

B_String F_hidruck0_sgebedruckerbez(const short& number, short& status) {
  const ErrorLine line{403014010};
  B_set_errorline(40000);
  status = -1;
  try {
    if (number < 1 || number > kMostPrinters || B_dpath(printerFilePath()).empty()) return {};
    const std::vector<B_String> names = readNames(number, number, 1300);
    if (names.empty()) return {};
    status = 0;
    return names.front().rTrim();
  } catch (RuntimeError) {
    reportError();
    return {};
  }
}

}  // namespace z6hi
