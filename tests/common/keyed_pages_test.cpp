// The lists that page through a range of a keyed file, among records that share a key, and while
// another program deletes records.
#include "Z6Hi/commercial/HIMWST0.h"
#include "Z6Hi/construction/HIKURZ01.h"
#include "Z6Hi/construction/HIROLDAT.h"
#include "Z6Hi/system/HIPRGST0.h"
#include "platform/screen/Canvas.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class KeyedPagesUnderDeletes : public LibraryTest {
 protected:
  // A list of fifteen rows a page, whose records show as C01, C02, ... in the order of their keys,
  // or of their positions when they all share one key.
  struct PagedList {
    std::string name;
    std::function<void(int count, bool shareKeys)> given;
    // What another program does: deletes record `number` through an open of its own.
    std::function<void(int number)> remove;
    std::function<void()> show;
    bool takesStart = false;  // a start key, which paging back empties once it reaches the start
    bool beeps = true;        // for a paging key at an end of the range
  };

  static B_String code(int number) { return numbered(u"C", number); }

  std::vector<PagedList> pagedLists() {
    const auto givenShutters = [this](int count, bool shareKeys) {
      std::vector<B_String> records{B_String(u"AEXXX").padded(24)};
      for (int i = 1; i <= count; ++i) {
        records.push_back(shareKeys ? makeRecord(54, {{1, u"AFDUP"}, {25, code(i)}})
                                    : (u"AF" + code(i)).padded(24));
      }
      records.push_back(B_String(u"AKXXX").padded(24));
      givenKeyedFile("ROLLADEN.DAT", {shareKeys ? "1-24, duplicates" : "1-24"}, records);
    };
    const auto removeShutter = [this](int number) {
      deleteRecords("ROLLADEN.DAT", {(u"AF" + code(number)).padded(24)});
    };
    return {
        {"short designations",
         [this](int count, bool shareKeys) {
           std::vector<B_String> records{makeRecord(305, {{1, u"r"}, {3, u"OTHER"}})};
           for (int i = 1; i <= count; ++i) {
             const auto number = static_cast<short>(shareKeys ? 1 : i);
             records.push_back(
                 makeRecord(305, {{1, u"s"}, {2, textOf(bufferOf(number))}, {3, code(i)}}));
           }
           givenKeyedFile("STD1.GL1",
                          {shareKeys ? "1-1, 2-2 binary, duplicates" : "1-1, 2-2 binary"}, records);
         },
         [this](int number) {
           deleteRecords("STD1.GL1", {u"s" + B_mkiS(static_cast<short>(number))});
         },
         [this] {
           B_Array<B_String> result(1, 1);
           B_String kind = u"s";
           B_String title;
           B_String ending;
           P_hikurz01(10, 3, result, kind, key, title, u"STD", 0, ending);
         },
         false, false},
        {"execution texts", givenShutters, removeShutter,
         [this] { P_hiroldat_ausfuehrungstexte(3, 10, u"AF", start, block, first, second, key); },
         true},
        {"roller-shutter records", givenShutters, removeShutter,
         [this] {
           B_String rowValue;
           P_hiroldat_systemeprofile(3, 10, u"AF", u"", start, block, first, second, rowValue, key);
         },
         true},
        {"VAT table",
         [this](int count, bool shareKeys) {
           std::vector<B_String> records;
           for (int i = 1; i <= count; ++i) {
             records.push_back(shareKeys ? makeRecord(34, {{1, u"DUP"}, {12, code(i)}})
                                         : makeRecord(34, {{1, code(i)}}));
           }
           givenKeyedFile("../firma/STAMSTEU.DAT", {shareKeys ? "1-3, duplicates" : "1-3"},
                          records);
         },
         [this](int number) { deleteRecords("../firma/STAMSTEU.DAT", {code(number)}); },
         [this] {
           B_Array<B_String> args(1, 1);
           P_himwst0(3, 10, args, u"", key);
         }},
        {"protocol",
         [this](int count, bool shareKeys) {
           std::vector<B_String> records{makeRecord(100, {{1, u"ENTRY00"}, {13, u"D"}})};
           for (int i = 1; i <= count; ++i) {
             records.push_back(
                 makeRecord(100, {{1, numbered(u"ENTRY", i)}, {13, u"A"}, {14, code(i)}}));
           }
           givenKeyedFile("PRGSTAND.DAT",
                          {"1-12", "13-25, 1-12", shareKeys ? "13-13, duplicates" : "13-13, 1-12"},
                          records);
         },
         [this](int number) { deleteRecords("PRGSTAND.DAT", {numbered(u"ENTRY", number)}); },
         [this] { P_hiprgst0(1, 3, key); }},
    };
  }

  // What another program deletes: records `first` to `last`, once the user has pressed `afterKeys`
  // keys.
  struct Deletes {
    int afterKeys;
    int first;
    int last;
  };

  // Shows the list of `records` records from C01 on to the keys and Esc, while another program
  // deletes; returns the number of beeps.
  int showWhileDeleting(const PagedList& list, int records, const Deletes& deletes,
                        const std::string& keys) {
    list.given(records, false);
    meanwhileAfter(deletes.afterKeys, [&list, deletes] {
      for (int number = deletes.first; number <= deletes.last; ++number) list.remove(number);
    });
    press(keys + " esc");
    start = u"C01";
    const int beepsBefore = beeps();
    list.show();
    return beeps() - beepsBefore;
  }

  // The paging buttons that are on, by their arrows.
  std::string pagingButtonsOn() {
    std::string on;
    for (const std::string arrow : {"▲", "▼"}) {
      const auto at = layer().canvas().textPlane().find(fromUtf8(arrow));
      if (at && layer().isEnabled(layer().GetButtonID(*at))) on += arrow;
    }
    return on;
  }

  B_String start;
  B_String block;
  B_String first;
  B_String second;
  B_String key;
};

TEST_F(KeyedPagesUnderDeletes, ATurnGoesFromThePagesEdgeWhenItsRecordIsGone) {
  const struct {
    std::string situation;
    int records;
    std::string keys;
    Deletes deletes;
    std::vector<std::string> highlights;
    bool reachesStart = false;
  } cases[] = {
      {"the top record of the third page",
       45,
       "pgdn pgdn pgup",
       {2, 31, 31},
       {"C01", "C16", "C31", "C16"}},
      {"the bottom record of the first page", 31, "pgdn", {0, 15, 15}, {"C01", "C16"}},
      {"the whole second page", 45, "pgdn pgdn", {1, 16, 30}, {"C01", "C16", "C31"}},
      {"the top record of a page with fewer before it",
       20,
       "pgdn pgup",
       {1, 16, 16},
       {"C01", "C16", "C01"},
       true},
  };
  for (const PagedList& list : pagedLists()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(list.name + " without " + c.situation);
      EXPECT_EQ(showWhileDeleting(list, c.records, c.deletes, c.keys), 0);
      EXPECT_EQ(highlights(), c.highlights);
      EXPECT_EQ(key, u"ESC");
      EXPECT_EQ(start, B_String(list.takesStart && c.reachesStart ? u"" : u"C01"));
    }
  }
}

TEST_F(KeyedPagesUnderDeletes, ATurnFindsThePagesEdgeAmongRecordsThatShareItsKey) {
  for (const PagedList& list : pagedLists()) {
    SCOPED_TRACE(list.name);
    list.given(20, true);
    press("pgdn pgup pgdn end esc");
    start = u"";
    const int beepsBefore = beeps();
    list.show();
    EXPECT_THAT(highlights(), ElementsAre(HasSubstr("C01"), HasSubstr("C16"), HasSubstr("C01"),
                                          HasSubstr("C16"), HasSubstr("C20")));
    EXPECT_EQ(beeps() - beepsBefore, 0);
    EXPECT_EQ(pagingButtonsOn(), "▲");
  }
}

TEST_F(KeyedPagesUnderDeletes, APageAtTheFirstOrLastRecordLeftEndsTheRange) {
  const struct {
    std::string situation;
    int records;
    std::string keys;
    Deletes deletes;
    std::vector<std::string> highlights;
    int beeps;
    std::string buttonsOn;
    bool reachesStart = false;
  } cases[] = {
      {"the first record",
       31,
       "pgdn pgup pgup pgup",
       {1, 1, 1},
       {"C01", "C16", "C02", "C02", "C02"},
       2,
       "▼",
       true},
      {"every record before the page", 45, "pgdn pgup", {1, 1, 15}, {"C01", "C16", "C16"}, 1, "▼"},
      {"the last record", 33, "pgdn pgdn", {0, 33, 33}, {"C01", "C16", "C31"}, 0, "▲"},
  };
  for (const PagedList& list : pagedLists()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(list.name + " without " + c.situation);
      EXPECT_EQ(showWhileDeleting(list, c.records, c.deletes, c.keys), list.beeps ? c.beeps : 0);
      EXPECT_EQ(highlights(), c.highlights);
      EXPECT_EQ(pagingButtonsOn(), c.buttonsOn);
      EXPECT_EQ(start, B_String(list.takesStart && c.reachesStart ? u"" : u"C01"));
    }
  }
}

}  // namespace
}  // namespace z6hi
