// The protocol's record and views, and the reading of a view page by page. Private to HIPRGST0.
#pragma once

#include <optional>

#include "Z6Hi/common/KeyedPages.h"

namespace z6hi {

inline constexpr char kProtocolSource[] = "Z6Hi\\HIPRGST0";

// The writer of the file defines what the fields hold; the viewer's headings name them.
//   key 0: entry    key 1: kind, subject, entry    key 2: kind, entry
struct prgprotokoll {
  B_FixString<12> entry;  // also takes the record's position to and from the file
  B_FixString<1> kind;
  B_FixString<12> subject;
  B_FixString<10> program;
  B_FixString<6> user;
  B_FixString<10> time;
  B_FixString<10> date;
  B_FixString<6> station;
  B_FixString<30> remark;
  B_TxD_Array<B_FixString<1>, 1, 3> flag;
};
static_assert(sizeof(prgprotokoll) == 200);

// The records whose key `number` begins with `prefix`.
struct ProtocolView {
  short number;
  int keyWidth;
  const char16_t* prefix;
};

inline constexpr ProtocolView kWholeFile{0, 12, u""};
inline constexpr ProtocolView kSearchView{1, 25, u"D"};
inline constexpr ProtocolView kStartView{2, 13, u"A"};

// The column behind the shown ones, which carries each row's entry.
inline constexpr int kEntryColumn = 11;

// Works on the open protocol file.
class ProtocolPages {
 public:
  explicit ProtocolPages(ListDialog& dialog);

  // Makes a view the current one and finds its bounds. Returns false when it is empty or a read
  // failed; the latter is noted on the status line.
  bool select(const ProtocolView& view);
  const ProtocolView& view() const { return view_; }

  // Shows the page that begins at the view's prefix followed by `start`.
  void showFrom(const B_String& start);
  Paging paging();

 private:
  KeyedList describeList();
  // The reads leave the key found in `key`.
  short read(short operation, B_String& key);
  short read(short operation);
  short readInView(short operation, B_String& key);
  std::optional<B_String> findBound(short operation, B_String key);
  bool isInView() const;
  B_String position();
  void fillRow(short row, bool hasRecord);
  void showButtons(bool onFirstPage, bool onLastPage);

  ListDialog& dialog_;
  prgprotokoll record_;
  ProtocolView view_ = kStartView;
  KeyRange range_;  // without markers when the view is empty
  KeyedPages pages_;
};

}  // namespace z6hi
