// What the file chooser makes of its mask, and how it lays its list out.
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/system/HIDIR01.h"
#include "Z6Hi/system/HIDIR01_files.h"
#include "platform/runtime/memory.h"

namespace z6hi {
namespace {

constexpr char16_t kCompanionOpens[] = u"|[";
constexpr char16_t kCompanionCloses[] = u"]|";

// The wildcards are sought as they stand, so the name of a single file is of no kind.
struct KindRule {
  FileKind kind;
  short nameStart;
  const char16_t* either;
  const char16_t* orElse;
  const char16_t* also = nullptr;

  bool fits(const B_String& pattern) const {
    return (pattern.contains(either) || pattern.contains(orElse)) &&
           (also == nullptr || pattern.contains(also));
  }
};

// The first rule that fits wins, so the order counts when a pattern could fit several. The texts
// must be in upper case, because ruleFor compares them with an upper-cased name.
constexpr KindRule kKindRules[] = {
    {kDefinitionFiles, 7, u"DEF??.INT", u"DEF*.INT"},
    {kCalculationTexts, 7, u"TXKALK??.INT", u"TXKALK*.INT"},
    {kTradeFiles, 6, u"*.DAT", u"??.DAT", u"HAND"},
    {kLineTexts, 7, u"BARSUB??", u"TXFAKT??"},
    {kLetterTexts, 1, u".TTX", u".TTS"},
};

bool namesCompanion(const B_String& mask) {
  return mask.contains(kCompanionOpens) && mask.contains(kCompanionCloses);
}

B_String withoutCompanion(const B_String& mask) {
  return namesCompanion(mask) ? mask.leftB(mask.inStrB(kCompanionOpens) - 1) : mask;
}

const KindRule* ruleFor(const B_String& mask) {
  // The companion part goes first, because its prefix may hold separators of its own, and the last
  // of those would then be taken for the end of the mask's directory.
  const B_String pattern = upperCaseNameOf(withoutCompanion(mask));
  for (const KindRule& rule : kKindRules) {
    if (rule.fits(pattern)) return &rule;
  }
  return nullptr;
}

void cutCompanion(B_String& mask, B_String& prefix, B_String& suffix) {
  if (!namesCompanion(mask)) return;
  // For `*.TXT|[.DAT]|D:\X\` the markers are at 6 and 12: the prefix is `D:\X\` from 14 on, the
  // suffix the 4 characters from 8 on. The mask is shortened last, since both are read from it.
  const int opens = mask.inStrB(kCompanionOpens);
  const int closes = mask.inStrB(kCompanionCloses);
  prefix = mask.midB(closes + 2);
  suffix = mask.midB(opens + 2, closes - opens - 2);
  mask = withoutCompanion(mask);
}

int namesThatFitInMemory() {
  constexpr float kReserve = 5000;
  constexpr float kBytesPerName = 20;
  constexpr int kFewest = 105;
  // With 25000 bytes free this gives (25000 - 5000) / 20 = 1000 names. However little is free,
  // seven pages of 15 remain.
  return std::max(saturated<int>((static_cast<float>(B_fre()) - kReserve) / kBytesPerName),
                  kFewest);
}

short chunkSizeFor(short wanted) {
  // This is 2184 whole pages of 15. The next multiple, 32775, would no longer fit a short.
  constexpr int kLargest = 32760;
  const int size = std::min(wanted > 0 ? wanted : namesThatFitInMemory(), kLargest);
  return static_cast<short>(pageOf(size, kFilesPerPage) * kFilesPerPage);
}

Column columnOf(const B_String& heading, int width) { return {heading, width, width}; }

// A marker in the heading lets the column grow with it.
Column plainNameColumn(B_String heading, bool standsAloneWithTicks) {
  constexpr int kUsualWidth = 15;
  constexpr int kTickButtonWidth = 23;
  if (standsAloneWithTicks) return columnOf(heading, kTickButtonWidth);
  const B_String marker = u"@>15@";
  const int at = heading.inStrB(marker);
  if (at == 0) return columnOf(heading, kUsualWidth);
  // The marker is blanked in place, so text behind it keeps its position. Trimming then keeps a
  // marker at the end from widening the column: a heading of 22 characters gives a width of 22,
  // one of 10 stays at 15.
  heading.setMid(at, B_Space(marker.len()));
  return columnOf(heading, std::max(heading.rTrim().len(), kUsualWidth));
}

short titleWidthFor(short kind, short wanted) {
  constexpr short kDefinitionWidth = 40;
  constexpr short kUsualWidth = 30;
  if (kind == kDefinitionFiles) return kDefinitionWidth;
  // A wish of 20 is kept, while 0 and 45 both become 30. Definition files ignore the wish.
  return wanted == 0 || wanted > kUsualWidth ? kUsualWidth : wanted;
}

std::vector<Column> titledColumns(short kind, short titleWidth, const frmdw0hidir01& texts) {
  // The ten characters cut here are as wide as the date that P_hidir01_lesen04 puts behind a
  // letter text's title.
  constexpr Field kDateHeading{16, 25};
  const Column title = columnOf(texts.titleHeading, titleWidth);
  if (kind != kLetterTexts) return {columnOf(texts.numberHeading, 2), title};
  return {columnOf(texts.numberHeading, 8), title,
          columnOf(texts.informationHeading.str()[kDateHeading], kDateHeading.width())};
}

Column informationColumn(short infomodus, const frmdw0hidir01& texts) {
  constexpr Field kWithSize{1, 30};
  constexpr Field kWithoutSize{13, 30};
  const Field shown = infomodus == 1 ? kWithSize : kWithoutSize;
  return columnOf(texts.informationHeading.str()[shown], shown.width());
}

// Describes the columns from `first` on and returns their width in all.
int describeColumns(B_Array<liste>& columns, int first, const std::vector<Column>& shown) {
  // The sum includes a tick column, so the caller can use it to place the whole list.
  int width = 0;
  for (int number = first; const Column& column : shown) {
    if (number > columns.uBound()) columns.pRedim(columns.lBound(), number);
    describeColumn(columns(number++), column);
    width += column.width;
  }
  return width;
}

}  // namespace

void P_hidir01_varvor01(B_String& taste, short& page, short& count, short& first, short& last,
                        short& listengroesse, short& chunk, short& markedCount, B_String& maske,
                        short& kind, short& namenanfang, const short& /*infomodus*/,
                        B_String& companionPrefix, B_String& companionSuffix) {
  const ErrorLine line{38000100};
  // The request must be read before `taste` is emptied, as the same string later returns the
  // ending key.
  const bool plainOnRequest = std::exchange(taste, {}) == u"NOTBTRIEVE";
  last = listengroesse = chunkSizeFor(listengroesse);
  page = first = chunk = 1;
  count = markedCount = 0;
  // This also puts the companion strings into upper case, since they are cut from `maske` further
  // down.
  maske = maske.uCase();
  if (const KindRule* rule = plainOnRequest ? nullptr : ruleFor(maske)) {
    kind = rule->kind;
    namenanfang = rule->nameStart;
    return;
  }
  kind = kPlainFiles;
  // A start that the caller chose is kept for plain files; a known kind has replaced it above.
  if (namenanfang == 0) namenanfang = 1;
  // The companion strings are written only here. On the other paths they keep what the caller
  // passed in.
  if (!plainOnRequest) cutCompanion(maske, companionPrefix, companionSuffix);
}

void P_hidir01_maske01(const short& kind, short& rowHeight, short& spalte, const short& zeile,
                       const short& count, short& lastColumn, short& firstColumn, short& rows,
                       const short& markieren, B_String& titel, B_Array<liste>& columns,
                       short& singlePage, B_Array<button>& buttons,
                       const B_Array<frmdw0hidir01>& texts, short& titleWidth, const short& end,
                       const short& infomodus, const short& nurzeigen) {
  constexpr int kUsableWidth = 77;
  constexpr int kWiderButtons = 9;
  const ErrorLine line{38000090};
  const bool ticks = markieren != 0;
  const bool titled = kind > kPlainFiles;
  const bool hasTickButtons = ticks && end == 1;

  std::vector<Column> shown;
  if (titled) {
    // The adjusted width goes back to the caller, so that titles can be cut to the column that is
    // shown.
    titleWidth = titleWidthFor(kind, titleWidth);
    shown = titledColumns(kind, titleWidth, texts(1));
  } else {
    // The heading uses `titel` up, so P_listewerte below gets an empty one. For the titled kinds
    // it gets the caller's text.
    shown = {plainNameColumn(std::exchange(titel, {}), ticks && infomodus == 0)};
  }
  if (infomodus > 0) shown.push_back(informationColumn(infomodus, texts(1)));
  // Counted before the tick column is put in front, because that column has number 0. Number,
  // title and information with ticks give columns 0 to 3, so `lastColumn` is 3 although four are
  // shown.
  lastColumn = static_cast<short>(shown.size());
  firstColumn = ticks ? 0 : 1;
  if (ticks) shown.insert(shown.begin(), tickColumn());
  const int width = describeColumns(columns, firstColumn, shown);
  // Set once the columns have been described. With ticks but `end` other than 1, column 1 keeps
  // the mode that its description left.
  if (!ticks) columns(1).modus = kPlainListMode;
  if (hasTickButtons) columns(1).modus = kTickListMode;

  // A list 50 wide at column 40 would reach 90, so it moves to 27. One wider than 77 starts at 0.
  if (spalte + width > kUsableWidth) spalte = saturated<short>(std::max(kUsableWidth - width, 0));
  rowHeight = kCellHeight;
  rows = std::min(count, kFilesPerPage);
  // 15 files are a single page; 16 still show 15 rows but need paging.
  singlePage = count <= kFilesPerPage ? 1 : 0;
  P_listewerte(spalte, zeile, lastColumn, firstColumn, rows, rowHeight, singlePage, buttons, titel,
               columns);

  // The button's area is erased and its rectangle emptied in one step. This has to follow
  // P_listewerte, which is handed the same buttons.
  if (nurzeigen == 1) P_loeschebereich(std::exchange(buttons(kEnterButton).rect, {}));
  if (hasTickButtons) {
    addTickButtons(firstColumn, rows, buttons, columns, texts(1), titled ? kWiderButtons : 0);
  }
}

}  // namespace z6hi
