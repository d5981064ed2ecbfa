/*
 * Converts amounts between currencies by dividing by the source's factor to reach the euro and
 * multiplying by the target's factor to leave it. `F_hiwaehru_umrechnen` picks a function by the
 * kind of the source, that function picks one by the kind of the target, and the functions for two
 * non-euro currencies chain the two steps. Nothing is kept between calls. The direct factor is
 * computed apart from this chain, straight from the two records. The console test reads a table,
 * asks for two entries and an amount, and prints the converted amount and the direct factor.
 */
#include "Z6Hi/commercial/HIWAEHRU.h"

#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "platform/runtime/console.h"

namespace z6hi {
namespace {

bool isEuro(const waehrungtype& currency) { return currency.kind == u"0"; }
bool isEuroZone(const waehrungtype& currency) { return currency.kind == u"1"; }
bool isOther(const waehrungtype& currency) { return currency.kind == u"2"; }
double factorOf(const waehrungtype& currency) { return currency.factor.str().val(); }

// With a factor of 2, an amount of 300 becomes 150. The test for 0 keeps a division by zero from
// handing infinity to the multiplication that may follow, so the chained conversions give 0 as
// well.
double inEuro(double amount, const waehrungtype& from) {
  const double factor = factorOf(from);
  return factor != 0 ? amount / factor : 0;
}

B_Array<waehrungtype> readTestTable() {
  constexpr int kRecordLength = sizeof(waehrungtype);
  const RandomFile file(u"RANDOM |ACCESS |READ", u"Wut.DAT", kRecordLength);
  // The array starts at 1 like the record numbers, so entry 5 is record 5. A file of 1000 bytes
  // gives five entries at 200 bytes each.
  B_Array<waehrungtype> table(1, roundToLong(static_cast<float>(file.length()) / kRecordLength));
  for (int number = 1; number <= table.uBound(); ++number) file.read(number, table(number));
  return table;
}

void printEntries(const B_Array<waehrungtype>& table) {
  for (int number = 1; number <= table.uBound(); ++number) {
    const B_String code = table(number).code;
    // Blank entries are passed over but still counted, so a printed number is the index to type
    // in.
    if (!code.isBlank()) B_printf(u"Eintrag\t%d\t%.*s\n", {number, code.len(), code});
  }
}

int askForEntry(int which, const B_Array<waehrungtype>& table) {
  B_printf(u" \n%d\t.te W„hrung: \n", {which});
  printEntries(table);
  return saturated<std::int32_t>(B_input().val());
}

}  // namespace

double F_hiwaehru_umrechnen(const double& amount, const waehrungtype& from,
                            const waehrungtype& to) {
  const ErrorLine line{403110010};
  if (isEuro(from)) return F_hiwaehru_euronachx(amount, from, to);
  if (isEuroZone(from)) return F_hiwaehru_ewunachx(amount, from, to);
  return isOther(from) ? F_hiwaehru_sonstnachx(amount, from, to) : 0;
}

double F_hiwaehru_euronachx(const double& amount, const waehrungtype& from,
                            const waehrungtype& to) {
  const ErrorLine line{403110020};
  if (isEuro(to)) return amount;
  if (isEuroZone(to)) return F_hiwaehru_euronachewu(amount, from, to);
  // No test for kind "2" is made, so a target of an unknown kind ends up here as well.
  return F_hiwaehru_euronachsonst(amount, from, to);
}

double F_hiwaehru_ewunachx(const double& amount, const waehrungtype& from, const waehrungtype& to) {
  const ErrorLine line{403110030};
  if (isEuro(to)) return F_hiwaehru_ewunacheuro(amount, from, to);
  if (isEuroZone(to)) return F_hiwaehru_ewunachewu(amount, from, to);
  return F_hiwaehru_ewunachsonst(amount, from, to);
}

double F_hiwaehru_sonstnachx(const double& amount, const waehrungtype& from,
                             const waehrungtype& to) {
  const ErrorLine line{403110040};
  if (isEuro(to)) return F_hiwaehru_sonstnacheuro(amount, from, to);
  if (isEuroZone(to)) return F_hiwaehru_sonstnachewu(amount, from, to);
  return F_hiwaehru_sonstnachsonst(amount, from, to);
}

double F_hiwaehru_euronachewu(const double& amount, const waehrungtype& /*from*/,
                              const waehrungtype& to) {
  const ErrorLine line{403110050};
  return amount * factorOf(to);
}

double F_hiwaehru_euronachsonst(const double& amount, const waehrungtype& /*from*/,
                                const waehrungtype& to) {
  const ErrorLine line{403110060};
  return amount * factorOf(to);
}

double F_hiwaehru_ewunacheuro(const double& amount, const waehrungtype& from,
                              const waehrungtype& /*to*/) {
  const ErrorLine line{403110070};
  return inEuro(amount, from);
}

double F_hiwaehru_ewunachewu(const double& amount, const waehrungtype& from,
                             const waehrungtype& to) {
  const ErrorLine line{403110080};
  // From a factor of 2 to a factor of 5, 300 becomes 150 euros and then 750. Each step ignores one
  // of the two records, which is passed on only to suit the shared signature.
  return F_hiwaehru_euronachewu(F_hiwaehru_ewunacheuro(amount, from, to), from, to);
}

double F_hiwaehru_ewunachsonst(const double& amount, const waehrungtype& from,
                               const waehrungtype& to) {
  const ErrorLine line{403110090};
  return F_hiwaehru_euronachsonst(F_hiwaehru_ewunacheuro(amount, from, to), from, to);
}

double F_hiwaehru_sonstnacheuro(const double& amount, const waehrungtype& from,
                                const waehrungtype& /*to*/) {
  const ErrorLine line{403110100};
  return inEuro(amount, from);
}

double F_hiwaehru_sonstnachewu(const double& amount, const waehrungtype& from,
                               const waehrungtype& to) {
  const ErrorLine line{403110110};
  return F_hiwaehru_euronachewu(F_hiwaehru_sonstnacheuro(amount, from, to), from, to);
}

double F_hiwaehru_sonstnachsonst(const double& amount, const waehrungtype& from,
                                 const waehrungtype& to) {
  const ErrorLine line{403110120};
  return F_hiwaehru_euronachsonst(F_hiwaehru_sonstnacheuro(amount, from, to), from, to);
}

double F_hiwaehru_gebeumrechfaktor(const waehrungtype& from, const waehrungtype& to) {
  const ErrorLine line{403110140};
  const double divisor = factorOf(from);
  // This reads both factors even when one side is the euro, which the conversions avoid. From 2 to
  // 5 it gives 2.5. Because the divisor is cut to single precision, an amount times this factor
  // can differ slightly from the converted amount.
  return divisor != 0 ? factorOf(to) / static_cast<float>(divisor) : -1;
}

void P_hiwaehru_test(const short& /*unused*/) {
  const B_Array<waehrungtype> table = readTestTable();
  printEntries(table);
  const int first = askForEntry(1, table);
  const int second = askForEntry(2, table);
  B_printf(u"\nUmzurechnender Betrag:     \n \n");
  const double amount = B_input().val();

  const waehrungtype& from = table(first);
  const waehrungtype& to = table(second);
  B_printf(u"Rechne %G%.*snach %.*sum!", {amount, 6, from.code.str(), 6, to.code.str()});
  B_printf(u" \nUmgerechneter Preis ist: %G\n", {F_hiwaehru_umrechnen(amount, from, to)});
  B_printf(u"Umrechfaktor           : %G\n", {F_hiwaehru_gebeumrechfaktor(from, to)});
}

}  // namespace z6hi
