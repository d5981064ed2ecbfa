/*
 * Checks the conversion of amounts between currencies, first through the calculating functions and
 * then through a console dialog that uses them. An amount is divided by the source's factor and
 * multiplied by the target's, with kind 0 counting as factor 1. The console tests feed typed input
 * through redirected standard streams and run in the directory of the test's files.
 */
#include <iostream>
#include <sstream>

#include "Z6Hi/commercial/HIWAEHRU.h"
#include "Z6Hi/common/guards.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

waehrungtype currency(const B_String& kind, const B_String& factor, const B_String& code = {}) {
  waehrungtype record;
  record.code = code;
  record.kind = kind;
  record.factor = factor;
  return record;
}

using CurrencyConversion = LibraryTest;

TEST_F(CurrencyConversion, GoesThroughTheEuro) {
  // The euro's own factor is never read, so it is absurd here.
  const auto factorOf = [](const B_String& kind, double factor) {
    return kind == u"0" ? 1 : factor;
  };
  for (const B_String from : {u"0", u"1", u"2"}) {
    // The target's kind is not checked as the source's is: 9 is multiplied by its factor just like
    // 1 and 2.
    for (const B_String to : {u"0", u"1", u"2", u"9"}) {
      EXPECT_EQ(F_hiwaehru_umrechnen(100, currency(from, u"1.95583"), currency(to, u"6.55957")),
                100 / factorOf(from, 1.95583) * factorOf(to, 6.55957));
    }
  }
}

TEST_F(CurrencyConversion, AnUnknownSourceOrABlankFactorGivesZero) {
  const waehrungtype mark = currency(u"1", u"1.95583");
  EXPECT_EQ(F_hiwaehru_umrechnen(100, currency(u" ", u"2"), mark), 0);
  // A blank factor reads as 0; as a divisor it gives the result 0 instead of a division by zero.
  EXPECT_EQ(F_hiwaehru_umrechnen(100, currency(u"1", u""), mark), 0);
  EXPECT_EQ(F_hiwaehru_umrechnen(100, currency(u"2", u""), mark), 0);
  EXPECT_EQ(F_hiwaehru_umrechnen(100, mark, currency(u"2", u"")), 0);
}

TEST_F(CurrencyConversion, TheFactorHasASinglePrecisionDivisor) {
  // As a float 1.1 is about 1.1000000238, and 2.2 divided by that is 1.99999995665. Unlike in the
  // conversion of an amount, the factor of a currency of kind 0 counts here.
  EXPECT_EQ(F_hiwaehru_gebeumrechfaktor(currency(u"2", u"1.1"), currency(u"0", u"2.2")),
            1.9999999566511686);
  // A blank source factor is answered with -1.
  EXPECT_EQ(F_hiwaehru_gebeumrechfaktor(currency(u"0", u""), currency(u"1", u"2")), -1);
}

class CurrencyConsole : public LibraryTest {
 protected:
  std::string run(const std::string& typed) {
    std::istringstream input(typed);
    std::ostringstream output;
    // The captures swap the stream buffers at once and keep the old ones. The guard puts them and
    // the directory back even when the call raises an error, and being declared after both streams
    // it runs before they are destroyed.
    const AtExit restore([in = std::cin.rdbuf(input.rdbuf()), out = std::cout.rdbuf(output.rdbuf()),
                          directory = std::filesystem::current_path()] {
      std::cin.rdbuf(in);
      std::cout.rdbuf(out);
      std::filesystem::current_path(directory);
    });
    std::filesystem::current_path(fileNamed(""));
    P_hiwaehru_test(0);
    return output.str();
  }
};

TEST_F(CurrencyConsole, ListsAsksAndConverts) {
  EXPECT_EQ(errorOf([&] { run(""); }), 53);

  const auto image = [](const waehrungtype& record) { return textOf(bufferOf(record)); };
  // Half a record counts as one.
  givenRecordFile("Wut.DAT", {image(currency(u"0", u"1", u"EUR")), B_Space(100),
                              image(currency(u"1", u"1.95583", u"DEM")), B_Space(50)});
  // The blank second record is left out of the list but keeps its number, so DEM is entry 3.
  const std::string list = "Eintrag\t1\tEUR   \nEintrag\t3\tDEM   \n";
  EXPECT_EQ(run("1 3 100"), list + " \n1\t.te Währung: \n" + list + " \n2\t.te Währung: \n" + list +
                                "\nUmzurechnender Betrag:     \n \n"
                                "Rechne 100EUR   nach DEM   um! \n"
                                "Umgerechneter Preis ist: 195.583\n"
                                "Umrechfaktor           : 1.95583\n");
  // Three and a half records count as four, so entry 4 is accepted and entry 5 is out of range.
  EXPECT_EQ(errorOf([&] { run("1 4 1"); }), 0);
  EXPECT_EQ(errorOf([&] { run("1 5 1"); }), 9);
}

}  // namespace
}  // namespace z6hi
