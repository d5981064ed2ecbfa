/*
 * Tests the list of an order's partial invoices, which is read from a keyed file. The routine
 * opens the order's file itself or reads through a file already open in the context's position
 * block 5, depending on the file mode. A bad status from a read is passed over, whereas a raised
 * error is shown in a box. A finished call empties GetUpS and an error leaves it alone, so the
 * fixture sets it to a marker first.
 */
#include "Z6Hi/commercial/HITEILRE.h"
#include "platform/records/record_manager.h"
#include "platform/widgets/list_widgets.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

constexpr short kOwnFile = -1;
// Reads through position block 5 whatever order is named: OTHER lists the invoices of A1 if that
// file is open there.
constexpr short kHostFile = 0;
const std::string kClickOnEnter = "click:40,265";

class PartialInvoices : public LibraryTest {
 protected:
  PartialInvoices() {
    context().GetUpS() = u"UP";
    // The second record has no invoice number at position 13 and gets no row. IN11 has one but
    // lies beyond the ten that are covered, and the text at 36 is not shown.
    givenKeyedFile("../TRE/A1.TRE", {"1-12"},
                   {makeRecord(116, {{1, u"IN01"},
                                     {13, u"R1"},
                                     {21, u"net"},
                                     {36, u"hidden"},
                                     {45, u"vat"},
                                     {60, u"gross"},
                                     {75, u"paid"},
                                     {85, u"20240311"}}),
                    makeRecord(116, {{1, u"IN02"}, {21, u"no number"}}),
                    makeRecord(200, {{1, u"IN04"}, {13, u"R4"}}),
                    makeRecord(116, {{1, u"IN10"}, {13, u"R10"}}),
                    makeRecord(116, {{1, u"IN11"}, {13, u"R11"}})});
  }

  B_String& hostBlock() { return context().GetPosBlockS()(5); }
  short onHostFile(short operation) {
    B_String name = pathOf("../TRE/A1.TRE");
    return P_btrvfar(operation, hostBlock(), {}, name, 0).status;
  }

  void choose(const B_String& order, short fileMode, short variant = 0) {
    P_hiteilrechnung(order, choice, key, variant, fileMode);
  }

  B_String choice = u"before";
  B_String key = u"before";
};

TEST_F(PartialInvoices, TheFirstTenWithANumberAreListedWithoutGaps) {
  press("down down pgdn down " + kClickOnEnter);
  choose(u"A1", kOwnFile);
  const std::string first = "R1 net vat gross paid 11.03.2024";
  // Pgdn changes nothing with three rows, and the click takes the row that down reached by going
  // round from R10 to R1. The date 20240311 appears as 11.03.2024.
  EXPECT_THAT(highlights(), ElementsAre(first, "R4", "R10", "R10", first));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr(" : A1"), HasSubstr("Mwst-Betrag")));
  EXPECT_EQ(choice, cell(u"R1"));
  EXPECT_EQ(context().GetUpS(), u"");
  EXPECT_EQ(platform::rowsWrittenLast(), (platform::RowSpan{1, 3})) << "only the filled rows";
}

TEST_F(PartialInvoices, VariantOneHasNoEnterButtonToClick) {
  press(kClickOnEnter + " esc");
  choose(u"A1", kOwnFile, 1);
  EXPECT_THAT(lastScreen(), Not(HasSubstr("Enter")));
  EXPECT_EQ(choice, u"");
  EXPECT_EQ(key, u"ESC");
}

TEST_F(PartialInvoices, WhereNoInvoiceIsListedEnterAndF10ChooseNothing) {
  givenFile("../TRE/TEXT.TRE", "not a keyed file");
  givenKeyedFile("../TRE/BLANK.TRE", {"1-12"}, {makeRecord(116, {{1, u"IN01"}, {21, u"net"}})});
  // A missing file, one that is not keyed, one without invoice numbers, and a position block with
  // no open file all end in the same empty list.
  const std::pair<B_String, short> cases[] = {
      {u"NONE", kOwnFile}, {u"TEXT", kOwnFile}, {u"BLANK", kOwnFile}, {u"A1", kHostFile}};
  for (const auto& [order, fileMode] : cases) {
    SCOPED_TRACE(platform::toUtf8(order));
    press("enter f10 end enter esc");
    const int beepsBefore = beeps();
    choose(order, fileMode);
    EXPECT_THAT(highlights(), ElementsAre("", "", "", "", ""));
    // Both enters and f10 beep; end does not.
    EXPECT_EQ(beeps() - beepsBefore, 3);
    EXPECT_EQ(choice, u"");
    EXPECT_EQ(key, u"ESC");
    EXPECT_EQ(platform::rowsWrittenLast(), (platform::RowSpan{1, 10}));
    EXPECT_EQ(context().GetUpS(), u"");
  }
}

TEST_F(PartialInvoices, AFailedReadIsPassedOverInSilence) {
  // The second call is the read that would bring R1. It reports a locked record, so the list
  // begins with R4 and no error box appears.
  planFault({.among = Call::keyedFile, .nth = 2, .status = btr::kRecordLocked});
  press("enter");
  choose(u"A1", kOwnFile);
  EXPECT_EQ(choice, cell(u"R4"));
}

TEST_F(PartialInvoices, TheHostsFileIsClosedOnlyByAnErrorWhileReadingIt) {
  onHostFile(btr::kOpen);
  press("enter");
  choose(u"OTHER", kHostFile);
  EXPECT_EQ(choice, cell(u"R1"));

  // The completed choice above has emptied it, so the marker is set again to show that the errors
  // below leave it alone.
  context().GetUpS() = u"UP";
  for (const short fileMode : {kOwnFile, kHostFile}) {
    // Shows that the host's file is still open: first after a normal choice, then after an error
    // in a file that the routine had opened itself.
    EXPECT_EQ(onHostFile(btr::kGetFirst + btr::kKeyOnly), btr::kOk);
    planFault({.among = Call::keyedFile, .nth = 3, .error = kDeviceError});
    press("enter");
    choose(u"A1", fileMode);
    EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 403074000, 4300}));
  }
  // The error in host mode has closed the file and blanked its position block.
  EXPECT_EQ(hostBlock(), B_Space(128));
  EXPECT_EQ(context().GetUpS(), u"UP");
}

}  // namespace
}  // namespace z6hi
