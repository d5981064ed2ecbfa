// The trade-article help and its texts; HIPRFET_sketches.cpp has the sketches.
#include "Z6Hi/selection/HIPRFET.h"

#include <set>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/selection/page_sources.h"
#include "platform/screen/drawing.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIPRFET";
// A pair count of -1 lifts the restriction, whereas a count of 0 allows no article at all.
constexpr short kEveryType = -1;

enum Column { kSketchColumn = 1, kCodeColumn, kDesignationColumn };
// Cells 3 to 6 are the four designation lines. The page holds only the first of them, so the
// others must be drawn separately.
constexpr int kLastCell = 6;
constexpr int kTextBottom = 40;  // of the last designation line, within its row

B_String fileNameOf(const B_String& material) {
  constexpr std::pair<const char16_t*, const char16_t*> kFiles[] = {{u"A", u"ALULISTE.TYP "},
                                                                    {u"H", u"HLZLISTE.TYP "},
                                                                    {u"K", u"KSTLISTE.TYP "},
                                                                    {u"U", u"HLULISTE.TYP "}};
  for (const auto& [letter, name] : kFiles) {
    // Lower-case letters are accepted too. An unknown letter gives an empty name.
    if (material.uCase() == letter) return name;
  }
  return {};
}

void takeCells(const B_String& article, B_Array<B_String>& cells) {
  cells(kCodeColumn) = article[trade::kArticleCode];
  // The lines go into consecutive cells from 3 on, in the order of kDesignations.
  for (int cell = kDesignationColumn; const Field line : trade::kDesignations) {
    cells(cell++) = article[line];
  }
}

// Feeds the paged help from a type-list file. One index record names the position of each article;
// open() reads it once and marks the entries to hide, and show() fetches an article only when its
// row is drawn. The material, the pairs and the call are held by reference and must outlive the
// object.
class ArticleSource : public NumberedSource {
 public:
  ArticleSource(const B_String& material, short pairCount, const B_Array<tzulaessigetypen>& pairs,
                const HelpCall& call)
      : material_(material), pairCount_(pairCount), pairs_(pairs), call_(call) {}

  void open() override {
    if (const short status = file_.open(masterDataPath(fileNameOf(material_)))) {
      raiseStatus(status, kSource, 343);
    }
    B_String key = trade::indexKey();
    if (const short status = file_.read(btr::kGetEqual, bufferOf(index_(1)), key)) {
      raiseStatus(status, kSource, 356);
    }
    // A negative count in the index is taken as an empty list.
    const int count = std::max<int>(index_(1).anzahl, 0);
    hidden_.redim(1, count);
    // The flags must be complete before the start is searched, because F_f1et_startsatznr steps
    // over hidden entries.
    for (int entry = 1; entry <= count; ++entry) hidden_(entry) = flagOf(!isAllowed(entry));
    // With one typed character or none, the list starts at the first entry.
    if (call_.typed > 1) {
      skipped_ = F_f1et_startsatznr(file_.positionBlock(), typedPrefix(call_.current, call_.typed),
                                    index_, hidden_);
    }
    // With 13 entries skipped the list starts at 14; the earlier ones remain within the range 1 to
    // count.
    setEntries(1, count, skipped_ + 1);
  }

  bool mayHaveEarlierEntries() const override {
    // Only listed entries count: if all the skipped ones are hidden, there is nothing to page back
    // to.
    return std::count(hidden_.begin(), hidden_.begin() + skipped_, kFalse) > 0;
  }

  void clear(const Page& page, short row) override {
    const listeauftr& sketches = page.columns(kSketchColumn);
    const listeauftr& texts = page.columns(kDesignationColumn);
    const int top = texts.topOfRow(row, page.rowHeight);
    clearSketchBox(sketches.x1, sketches.topOfRow(row, page.rowHeight));
    // From the column's very edge, where a wide letter begins.
    P_graf_malerechteck({texts.x1, top + 1, texts.x2 - 1, top + kTextBottom},
                        colour(Colour::background));
  }

  std::optional<B_String> choice(const Page& page, short row) const override {
    // The row's table text is only blanks then, which must not be returned as a code.
    if (unreadableRows_.contains(row)) return std::nullopt;
    return page.table(kCodeColumn - 1, row);
  }

 private:
  bool isAllowed(int number) const {
    if (pairCount_ == kEveryType) return true;
    const TradeIndexEntry& entry = index_(1).eintraege(number);
    // An entry without types never enters the loop and is allowed only when all types are.
    // Otherwise the first matching pair decides.
    for (int pair = 1; entry.hasTypes() && pair <= pairCount_; ++pair) {
      if (entry.isWithin(pairs_(pair))) return true;
    }
    return false;
  }

  bool isListed(int entry) const override { return hidden_(entry) == kFalse; }

  void show(int entry, Page& page, short row) override {
    B_Array<B_String> cells(1, kLastCell);
    // The cells start empty and stay so when the article cannot be read, so an empty code cell is
    // the sign of failure.
    P_f1et_bezeichnungen(file_.positionBlock(), static_cast<short>(entry), index_, cells);
    const bool wasRead = !cells(kCodeColumn).empty();
    // Cutting the fields out of a blank article gives cells of full width, which overwrite the
    // text of the row's previous article.
    if (!wasRead) takeCells(B_Space(trade::kArticleLength), cells);

    // The first cell stays empty because the sketch is drawn in that column.
    page.setRow(row, {{}, cells(kCodeColumn), cells(kDesignationColumn)});
    page.drawRow(row);
    P_f1et_bezeichnungen_schreiben(row, cells, page.columns, page.rowHeight);
    if (wasRead) {
      // Rows are places on the screen and are used again when paging: a row that failed on one
      // page can hold a readable article on the next.
      unreadableRows_.erase(row);
      const listeauftr& column = page.columns(kSketchColumn);
      P_f1et_skizze60(file_.positionBlock(), index_(1).eintraege(entry).satzpos, column.x1,
                      saturated<short>(column.topOfRow(row, page.rowHeight)));
    } else {
      unreadableRows_.insert(row);
      // Takes away the sketch and the lower text lines that the previous article left in this row.
      clear(page, row);
    }
  }

  const B_String& material_;
  const short pairCount_;
  const B_Array<tzulaessigetypen>& pairs_;
  const HelpCall& call_;

  KeyedFile file_;
  B_Array<posindexhiprfet> index_{1, 1};
  B_Array<short> hidden_;
  int skipped_ = 0;  // the entries before the start
  std::set<short> unreadableRows_;
};

}  // namespace

short F_f1et_startsatznr(B_String& positionBlock, const B_String& prefix,
                         const B_Array<posindexhiprfet>& index, const B_Array<short>& hidden) {
  const ErrorLine line{405002080};
  KeyedFile file(positionBlock);
  B_String key = trade::articleKey(prefix);
  B_String position;
  // Key-only reads return no record, hence the empty buffer, but they do set the current record
  // whose position is asked for next.
  if (file.read(btr::kGetGreater + btr::kKeyOnly, {}, key) != btr::kOk) return 0;
  if (file.getPosition(position) != btr::kOk) return 0;

  // The position links the key order of the file to the index. If it belongs to entry 12, and 12
  // and 13 are hidden, the search ends at 14 and the result is 13.
  const int count = index(1).anzahl;
  int entry = 1;
  while (entry <= count && index(1).eintraege(entry).satzpos != position) ++entry;
  while (entry <= count && hidden(entry) != kFalse) ++entry;
  return static_cast<short>(entry <= count ? entry - 1 : 0);
}

void P_f1et_bezeichnungen(B_String& positionBlock, const short& entry,
                          const B_Array<posindexhiprfet>& index, B_Array<B_String>& cells) {
  const ErrorLine line{405002010};
  const B_String position = index(1).eintraege(entry).satzpos;
  B_String article = B_Space(trade::kArticleLength);
  // The read by position also returns a key, so the key needs its full length beforehand.
  B_String key = B_Space(trade::kKeyLength);
  // The cells are touched only after a successful read; ArticleSource::show relies on this.
  if (delivered(KeyedFile(positionBlock).readAt(position, bufferOf(article), key))) {
    takeCells(article, cells);
  }
}

void P_f1et_bezeichnungen_schreiben(const short& row, const B_Array<B_String>& cells,
                                    const B_Array<listeauftr>& columns, const short& rowHeight) {
  const ErrorLine line{405002020};
  constexpr int kLineHeight = 10;
  const listeauftr& column = columns(kDesignationColumn);
  const int top = column.topOfRow(row, rowHeight);
  // Starts below the first line, which belongs to the row's own text, and ends at 40, within the
  // row height of 42.
  P_graf_malerechteck({column.x1 - 1, top + kLineHeight + 1, column.x2 - 1, top + kTextBottom},
                      colour(Colour::background));
  // Cells 4, 5 and 6 go to 11, 21 and 31 pixels below the top of the row.
  for (int below = 1; below <= kLastCell - kDesignationColumn; ++below) {
    P_graf_text_grafisch({column.x1, top + below * kLineHeight + 1},
                         cells(kDesignationColumn + below), colour(Colour::text),
                         colour(Colour::background));
  }
}

B_String F_f1et_handel(const B_String& material, const short& pairCount,
                       const B_Array<tzulaessigetypen>& pairs, const B_String& current, short& x,
                       short& y, const short& rows, const short& typed, short& flag) {
  const ErrorLine line{405002030};
  // The source and the frame work on the same call, so it is a named object that lives until the
  // help returns.
  const HelpCall call{current, x, y, rows, typed, flag};
  return runPagedHelp({.list = 50,
                       .rowHeight = 42,
                       .cells = kDesignationColumn,
                       .drawing = PagedHelp::Drawing::rowByRow,
                       .source = kSource,
                       .setUpLine = 311},
                      ArticleSource(material, pairCount, pairs, call), call);
}

}  // namespace z6hi
