#include "Z6Hi/system/HIDIR01.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/system/HIDIR01_files.h"
#include "Z6Hi/system/HIDIR01_listing.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr char16_t kEverythingTicked[] = u"   *|";
constexpr short kWidestCutName = 8;
constexpr short kWithoutExtension = 100;
constexpr std::int32_t kGatheringLabel = 20010;

enum ColumnNumber { kTickColumn, kNameColumn, kTitleColumn, kDateColumn };

enum class Source { directory, recordManager };

// The arguments of the two screens.
struct Request {
  B_String& maske;
  B_String& titel;
  short namenbreite;
  short& namenanfang;
  short namenrest;
  short zeile;
  short& spalte;
  short& listengroesse;
  short markieren;
  short allemarkieren;
  B_String& taste;
  B_String& auswahl;
  short infomodus;
  short nurzeigen;
  bool suchoption;
};

// Files that are told apart by a number show all of it, even where it begins before the usual
// place.
NameCut nameCutFor(const Request& request, short kind) {
  NameCut cut{request.namenbreite > kWidestCutName, request.namenanfang, request.namenrest};
  if (kind != kPlainFiles && kind != kLetterTexts) {
    const B_String pattern = upperCaseNameOf(request.maske);
    cut.start = std::min(cut.start, static_cast<int>(pattern.view().find_first_of(u"*?")) + 1);
  }
  return cut;
}

class FileChooser : Request {
 public:
  FileChooser(const Request& request, Source source) : Request(request), source_(source) {}

  void run() {
    gather();
    if (listing_.count() == 0) {
      auswahl = {};
      P_listekeinedaten();
      return;
    }
    open();
    showPage();
    gosub(20040, [&] { choose(); });
  }

 private:
  bool hasTicks() const { return markieren != 0; }
  int pageCount() const { return pageOf(listing_.knownCount(), kFilesPerPage); }
  // The widgets' flag for a scan that has ended; the record manager's list never counts as one.
  short endFlag() const { return listing_.isWholeDirectory() ? 1 : 0; }

  void gather() {
    const bool searchOption = suchoption && !maske.contains(u".DLL") && !maske.contains(u".EXE");
    B_String prefix;
    B_String suffix;
    short unused = 0;  // the listing keeps its paging state itself, in 32 bits
    P_hidir01_varvor01(taste, unused, unused, unused, unused, listengroesse, unused, unused, maske,
                       kind_, namenanfang, infomodus, prefix, suffix);
    gosub(kGatheringLabel, [&] {
      const NameCut cut = nameCutFor(*this, kind_);
      listing_ = source_ == Source::directory
                     ? FileListing({maske, searchOption, cut, prefix, suffix}, listengroesse)
                     : FileListing(maske, cut);
    });
    if (hasTicks()) takeOverTicks();
  }

  void takeOverTicks() {
    if (source_ == Source::directory) {
      B_Array<B_String> names(1, listing_.count());
      std::ranges::move(listing_.heldNames(), names.begin());
      short marked = 0;
      P_hidir01_wasistangext(1, endFlag(), static_cast<short>(listing_.count()), names, marked,
                             allemarkieren, auswahl);
    } else if (auswahl.rTrim().len() < kTickListHeadLength) {
      auswahl = kNothingTicked;
    }
    ticked_ = tickedCountOf(auswahl);
  }

  void open() {
    texts_ = loadTickListTexts();
    P_hidir01_maske01(
        kind_, dialog_.rowHeight, spalte, zeile, saturated<short>(listing_.knownCount()),
        dialog_.lastColumn, dialog_.firstColumn, dialog_.rows, markieren, titel, dialog_.columns,
        dialog_.singlePage, dialog_.buttons, texts_, titleWidth_, endFlag(), infomodus, nurzeigen);
  }

  void showPage() {
    gosub(20030, [&] {
      dialog_.validRows = 1;
      for (short row = 1; row <= kFilesPerPage; ++row) fillRow(row);
      if (hasTicks()) fillTicks();
      dialog_.writePage();
      dialog_.showPagingButtons(page_ == 1, page_ == pageCount());
      const B_String status =
          (listing_.isWholeDirectory() ? pageStatus(texts_(1), page_, pageCount()) : u"") + u"#" +
          (markieren > 0 ? tickPart() : u"");
      if (status.len() > 1) P_statuszeile(status, {});
    });
  }

  void fillRow(short row) {
    const std::optional<ListedFile> file = listing_.fileAt(page_, row);
    dialog_.setRow(row, {file ? nameCell(file->name) : u""});
    if (!file || dialog_.cell(kNameColumn, row).isBlank()) return;

    // The file's own name is used because a cut one does not always lead back to it.
    const B_String path = directoryOf(maske) + file->fileName;
    if (kind_ != kPlainFiles) setTitle(row, titleOfFile(maske, path, titleWidth_));
    if (infomodus > 0) dialog_.setCell(dialog_.lastColumn, row, informationAbout(path, infomodus));
    dialog_.validRows = row;
  }

  void fillTicks() {
    for (short row = 1; row <= kFilesPerPage; ++row) {
      dialog_.setCell(kTickColumn, row, {});
      if (dialog_.cell(kNameColumn, row).isBlank()) continue;
      if (const auto file = listing_.fileAt(page_, row)) setTick(dialog_, row, auswahl, file->name);
    }
  }

  B_String nameCell(const B_String& name) const {
    return name.leftB(namenbreite == kWithoutExtension ? endOfStem(name) - 1 : namenbreite);
  }

  void setTitle(short row, const B_String& title) {
    if (kind_ == kLetterTexts) {
      dialog_.setCell(kTitleColumn, row, title.leftB(kLetterTitleLength));
      dialog_.setCell(kDateColumn, row, title.midB(kLetterTitleLength + 1));
    } else {
      dialog_.setCell(kTitleColumn, row, title);
    }
  }

  B_String tickPart() const {
    return tickStatus(texts_(1), ticked_,
                      listing_.isWholeDirectory() ? std::optional(listing_.count()) : std::nullopt);
  }

  void choose() {
    const Paging paging{.style = {.pressed = PagingStyle::Pressed::always, .beepsAtEnds = true},
                        .canTurn =
                            [this](Direction direction) {
                              return direction == Direction::forward ? page_ < pageCount()
                                                                     : page_ > 1;
                            },
                        .turn = [this](Direction direction) { turnPage(direction); }};
    const bool chosen = dialog_.run(taste, paging, [this](B_String& key) { answer(key); });
    if (chosen && hasTicks()) {
      finishTickList();
    } else {
      auswahl = chosen && nurzeigen != 1 ? dialog_.cursorCell(kNameColumn).rTrim() : u"";
    }
  }

  void turnPage(Direction direction) {
    gosub(direction == Direction::forward ? 20060 : 20050, [&] {
      page_ += stepOf(direction);
      if (!listing_.holdsPage(page_)) gosub(kGatheringLabel, [&] { listing_.holdPage(page_); });
      showPage();
    });
  }

  void answer(B_String& key) {
    nameTickKey(key);
    if (!hasTicks()) {
      if (nurzeigen == 1 && key == u"ENTER") auswahl = key = {};
    } else if (key == kTickAllKey) {
      tickExactly(listing_.allNames());
    } else if (key == kTickNoneKey) {
      tickExactly({});
    } else if (key == u" ") {
      toggleCursorRow();
    }
  }

  void tickExactly(const std::vector<B_String>& names) {
    auswahl = tickListOf(names);
    ticked_ = static_cast<int>(names.size());
    showPage();
    dialog_.row = 1;
  }

  void toggleCursorRow() {
    if (const std::optional<ListedFile> file = listing_.fileAt(page_, dialog_.row)) {
      P_f1liste_auswahlmerken(dialog_.row, file->name.rTrim(), ticked_, auswahl, dialog_.columns);
    }
    // Several files may share the cut name, and with it the tick.
    fillTicks();
    dialog_.writePage();
    P_statuszeile(u"#" + tickPart(), {});
  }

  // The count alone cannot tell: the caller's list may name files that are gone.
  bool isEverythingTicked() {
    if (ticked_ < listing_.knownCount()) return false;
    const std::vector<B_String> names = listing_.allNames();
    return ticked_ == std::ssize(names) && ticksAll(auswahl, names);
  }

  void finishTickList() {
    if (isEverythingTicked()) {
      auswahl = kEverythingTicked;
    } else {
      writeTickedCount(auswahl, ticked_);
    }
  }

  Source source_;
  short kind_ = kPlainFiles;
  FileListing listing_;
  B_Array<frmdw0hidir01> texts_;
  // P_hidir01_maske01 adds the columns.
  ListDialog dialog_{{.buttonCount = kButtonsWithTicks}};
  short titleWidth_ = 0;
  int page_ = 1;
  int ticked_ = 0;
};

void runChooser(const Request& request, Source source) {
  const ErrorLine line{38000030};
  try {
    FileChooser(request, source).run();
  } catch (RuntimeError) {
    reportError();
  }
}

}  // namespace

void P_hidir01_diranzeige(B_String& maske, B_String& titel, const short& namenbreite,
                          short& namenanfang, const short& namenrest, const short& zeile,
                          short& spalte, short& listengroesse, const short& markieren,
                          const short& allemarkieren, B_String& taste, B_String& auswahl,
                          const short& infomodus, const short& nurzeigen, bool suchoption) {
  runChooser({maske, titel, namenbreite, namenanfang, namenrest, zeile, spalte, listengroesse,
              markieren, allemarkieren, taste, auswahl, infomodus, nurzeigen, suchoption},
             Source::directory);
}

void P_hidir01_Btranzeige(B_String& maske, B_String& titel, const short& namenbreite,
                          short& namenanfang, const short& namenrest, const short& zeile,
                          short& spalte, short& listengroesse, const short& markieren,
                          const short& allemarkieren, B_String& taste, B_String& auswahl,
                          const short& infomodus, const short& nurzeigen, bool suchoption) {
  runChooser({maske, titel, namenbreite, namenanfang, namenrest, zeile, spalte, listengroesse,
              markieren, allemarkieren, taste, auswahl, infomodus, nurzeigen, suchoption},
             Source::recordManager);
}

void P_hidir01_wasistangext(const short& chunk, const short& end, const short& count,
                            const B_Array<B_String>& names, short& markedCount,
                            const short& allemarkieren, B_String& auswahl) {
  const ErrorLine line{38000110};
  const bool isHeldWhole = chunk == 1 && end == 1;
  const int length = auswahl.rTrim().len();
  const bool isTooShort = length < kTickListHeadLength;
  if (isHeldWhole && (auswahl.contains(u"*") || (isTooShort && allemarkieren != 0))) {
    gosub(22110, [&] {
      std::vector<B_String> all;
      for (int number = 1; number <= count; ++number) all.push_back(names(number));
      auswahl = tickListOf(all);
      markedCount = count;
    });
  } else if (isHeldWhole ? allemarkieren != 0 && length <= kTickListHeadLength : isTooShort) {
    markedCount = 0;
  } else {
    markedCount = saturated<short>(tickedCountOf(auswahl));
  }
  if (markedCount == 0) auswahl = kNothingTicked;
}

}  // namespace z6hi
