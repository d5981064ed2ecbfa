#include "Z6Hi/system/HIPRGST0.h"

#include <algorithm>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/system/HIPRGST0_pages.h"
#include "Z6Hi/system/HIPRGST1.h"
#include "platform/records/protocol_file.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/keys.h"
#include "platform/screen/snapshots.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr short kRows = 15;
constexpr int kColumnWidths[] = {12, 1, 1, 1, 10, 8, 5, 6, 10, 18};

// By their function keys, which also number their labels.
enum ViewKey { kStartViewKey = 1, kWholeFileKey, kSearchKey };

constexpr short buttonOf(int viewKey) { return static_cast<short>(5 + viewKey); }

bool isViewKey(const B_String& key, ViewKey viewKey) {
  return key == keys::function(viewKey) || key == u"FKNOPF" + digitsOf(buttonOf(viewKey));
}

ViewKey keyOfView(short view) {
  if (view == kSearchView.number) return kSearchKey;
  return view == kStartView.number ? kStartViewKey : kWholeFileKey;
}

// The user code must not lead the file out of its directory.
B_String snapshotPath() {
  B_String user = dataArea(Area::userCode);
  for (const char16_t separator : {u'\\', u'/', u':'}) {
    std::ranges::replace(user.chars(), separator, u'_');
  }
  return dataArea(Area::snapshots) + user + u"27.PCT";
}

class Viewer {
 public:
  void run(short x, short y, B_String& key) {
    if (!pages_.select(kStartView)) {
      P_listekeinedaten();
      return;
    }
    open(x, y);
    pages_.showFrom({});
    gosub(15000, [&] { dialog_.run(key, pages_.paging(), [&](B_String& name) { answer(name); }); });
  }

 private:
  void open(short x, short y) {
    form_(1) = loadText<frmdw0hiprgst0>(u"HIPRGST0.bas0");
    dialog_.columns.redim(1, kEntryColumn);
    P_hiprgst0_liste(x, y, dialog_.rowHeight, dialog_.firstColumn, dialog_.lastColumn, dialog_.rows,
                     dialog_.singlePage, dialog_.buttons, dialog_.columns, form_);
    dialog_.open(x, y, {});
    P_hiprgst0_knoepfe(dialog_.firstColumn, dialog_.rows, labels_, dialog_.buttons, dialog_.columns,
                       form_);
    showViewButtons();
    showTitle();
  }

  void answer(B_String& key) {
    if (key == u"ENTER") key = u" ";  // there is nothing to choose
    if (isViewKey(key, kStartViewKey)) toStartView();
    if (isViewKey(key, kWholeFileKey)) toWholeFile();
    if (isViewKey(key, kSearchKey)) search(key);
  }

  void toStartView() {
    if (shows(kStartView)) return;
    wholeFileFrom_ = {};
    enter(kStartView, startViewFrom_);
  }

  void toWholeFile() {
    if (shows(kWholeFile)) return;
    rememberTopRow();
    if (shows(kStartView)) wholeFileFrom_ = dialog_.cursorCell(kEntryColumn);
    enter(kWholeFile, wholeFileFrom_);
  }

  void search(B_String& key) {
    B_String ending;
    P_hiprgst0_auswahl(searchText_, ending);
    if (ending == u"AF4" || ending == u"AF10") {
      key = ending;
    } else if (ending != u"ESC") {
      rememberTopRow();
      enter(kSearchView, searchText_);
    }
  }

  void rememberTopRow() {
    if (shows(kStartView)) startViewFrom_ = dialog_.cell(kEntryColumn, 1);
    if (shows(kWholeFile)) wholeFileFrom_ = dialog_.cell(kEntryColumn, 1);
  }

  void enter(const ProtocolView& view, const B_String& start) {
    gosub(14000, [&] {
      dialog_.row = 1;
      pages_.select(view);
      showViewButtons();
      pages_.showFrom(start);
      showTitle();
    });
  }

  bool shows(const ProtocolView& view) const { return pages_.view().number == view.number; }

  void showViewButtons() {
    P_hiprgst0_knopfanaus(pages_.view().number, labels_, dialog_.buttons, kTrue);
  }

  void showTitle() const {
    P_hiprgst0_ueberschrift(pages_.view().number, dialog_.firstColumn, dialog_.rowHeight,
                            dialog_.buttons, dialog_.columns, form_);
  }

  ListDialog dialog_{{.buttonCount = buttonOf(kSearchKey)}};
  ProtocolPages pages_{dialog_};
  B_Array<frmdw0hiprgst0> form_{1, 1};
  B_Array<B_String> labels_{0, kSearchKey};
  B_String searchText_;
  // The entries at which these views begin when the user comes back to them.
  B_String startViewFrom_;
  B_String wholeFileFrom_;
};

}  // namespace

void P_hiprgst0(const short& x, const short& y, B_String& key) {
  const ErrorLine line{403105010};
  const AtExit close(P_prgstan0_close);
  B_String errorText;
  try {
    switch (const short status = P_prgstan0_oeffnen()) {
      case btr::kOk:
        P_hiprgst0_steuer(x, y, key, {});
        break;
      case btr::kFileMissing:
        P_listekeinedaten();
        break;
      case btr::kRecordLocked:
      case btr::kFileLocked:
      case btr::kIncompatibleMode:
        errorText = u"Keine Kn\u201Dpfe";
        B_Error(status, kProtocolSource, 199);
      default:
        raiseStatus(status, kProtocolSource, 204);
    }
  } catch (RuntimeError error) {
    P_checkfehler(errorText, static_cast<std::int32_t>(error), static_cast<float>(B_erl()));
  }
}

void P_hiprgst0_steuer(const short& x, const short& y, B_String& key, const B_String& /*unused*/) {
  const ErrorLine line{403105060};
  Viewer().run(x, y, key);
}

void P_hiprgst0_auswahl(B_String& searchText, B_String& key) {
  constexpr short kLine = 5;
  constexpr short kColumn = 15;
  // A little more than the popup's window covers.
  constexpr Point kCorner{kColumn * kCharacterWidth - 10, kLine * kCellHeight - 10};
  constexpr Rect kSavedArea{kCorner.x, kCorner.y, kCorner.x + 330, kCorner.y + 126};
  const ErrorLine line{403105020};
  const B_String snapshot = snapshotPath();
  P_pcxspeichern(snapshot, kSavedArea);
  const AtExit restore([&] { P_removedialogpcx(snapshot, kCorner); });
  short& level = numberArea(NumberArea::dialogLevel);
  const ScopedValue<short> raised(level, static_cast<short>(level + 1));
  P_hiprgst1_auswahl(searchText, kLine, kColumn, key);
}

void P_hiprgst0_liste(const short& /*x*/, const short& /*y*/, short& rowHeight, short& firstColumn,
                      short& columnCount, short& rows, short& singlePage,
                      const B_Array<button>& /*buttons*/, B_Array<liste>& columns,
                      const B_Array<frmdw0hiprgst0>& form) {
  const ErrorLine line{403105050};
  rowHeight = kCellHeight;
  firstColumn = 1;
  columnCount = std::size(kColumnWidths);
  B_String headings = form(1).headings;
  for (int number = 1; const int width : kColumnWidths) {
    describeColumn(columns(number++), {headings.leftB(width), width, width});
    headings = headings.midB(width + 1);
  }
  rows = kRows;
  singlePage = 0;
}

void P_hiprgst0_knoepfe(const short& firstColumn, const short& rows, B_Array<B_String>& labels,
                        B_Array<button>& buttons, const B_Array<liste>& columns,
                        const B_Array<frmdw0hiprgst0>& form) {
  constexpr int kGap = 5;
  const ErrorLine line{403105030};
  P_f1liste_loescheknopf(buttons(kEnterButton).rect, colour(Colour::buttonFace));
  Point at{columns(firstColumn).zeile(1).rect.x1, columns(firstColumn).zeile(rows).rect.y2};
  for (int viewKey = kStartViewKey; viewKey <= kSearchKey; ++viewKey) {
    labels(viewKey) = u"F" + digitsOf(viewKey) + u"=" + form(1).buttonText(viewKey);
    P_f1liste1_ankreuzknopf(buttonOf(viewKey), at, labels(viewKey), buttons);
    at.x = buttons(buttonOf(viewKey)).rect.x2 + kGap;
  }
}

void P_hiprgst0_knopfanaus(const short& view, const B_Array<B_String>& labels,
                           B_Array<button>& buttons, const short& windowButtons) {
  constexpr short kLabelSize = 10;
  const ErrorLine line{403105040};
  for (int viewKey = kStartViewKey; viewKey <= kSearchKey; ++viewKey) {
    const bool isOff = viewKey == keyOfView(view) && viewKey != kSearchKey;
    button& viewButton = buttons(buttonOf(viewKey));
    viewButton.zustand = isOff ? 1 : 0;
    if (windowButtons != 0) {
      P_hiprgst0_winknoepfe(buttonOf(viewKey), buttons);
    } else {
      activeLayer().Gr_TextOut({viewButton.rect.x1 + 5, viewButton.rect.y1 + 3},
                               isOff ? B_Space(labels(viewKey).len()) : labels(viewKey),
                               colour(Colour::buttonText), colour(Colour::buttonFace), kLabelSize);
    }
  }
}

void P_hiprgst0_winknoepfe(const short& number, const B_Array<button>& buttons) {
  const ErrorLine line{403105080};
  const button& described = buttons(number);
  ZLayer& layer = activeLayer();
  const ControlId id = layer.GetButtonID({described.rect.x1, described.rect.y1 + 4});
  const bool enabled = described.zustand == 0;
  if (!enabled) layer.SetFocusToControl();
  layer.EnableButton(id, enabled);
}

void P_hiprgst0_ueberschrift(const short& view, const short& /*firstColumn*/,
                             const short& /*rowHeight*/, const B_Array<button>& /*buttons*/,
                             const B_Array<liste>& /*columns*/,
                             const B_Array<frmdw0hiprgst0>& form) {
  const ErrorLine line{403105070};
  // The titles stand in the opposite order to the keys.
  const B_String title = form(1).title(kSearchKey + 1 - keyOfView(view));
  activeLayer().SetDialogTitelZeile(title + u"[PRGSTAND.DAT]");
}

}  // namespace z6hi
