// Currency conversion. Every conversion goes through the euro, in double precision and unrounded.
// "ewu" is a national currency of the euro zone, "sonst" any other currency.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_FixString.h"

namespace z6hi {

struct waehrungtype {
  B_FixString<6> code;
  B_FixString<6> secondCode;
  B_FixString<30> name;
  B_FixString<15> factor;  // decimal text: units of this currency to one euro
  B_FixString<6> unread1;
  B_FixString<1> kind;  // "0" the euro, "1" a currency of the euro zone, "2" another
  B_FixString<36> unread2;
};
static_assert(sizeof(waehrungtype) == 200);

// The amount in the currency `to`. It is 0 when `from` is of an unknown kind or has the factor 0;
// a target of an unknown kind counts as another currency.
Z6HI_EXPORT double F_hiwaehru_umrechnen(const double& amount, const waehrungtype& from,
                                        const waehrungtype& to);

// The same for a source whose kind the caller knows.
Z6HI_EXPORT double F_hiwaehru_euronachx(const double& amount, const waehrungtype& from,
                                        const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_ewunachx(const double& amount, const waehrungtype& from,
                                       const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_sonstnachx(const double& amount, const waehrungtype& from,
                                         const waehrungtype& to);

// The same when both kinds are known. The record of a euro side is not read.
Z6HI_EXPORT double F_hiwaehru_euronachewu(const double& amount, const waehrungtype& from,
                                          const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_euronachsonst(const double& amount, const waehrungtype& from,
                                            const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_ewunacheuro(const double& amount, const waehrungtype& from,
                                          const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_ewunachewu(const double& amount, const waehrungtype& from,
                                         const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_ewunachsonst(const double& amount, const waehrungtype& from,
                                           const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_sonstnacheuro(const double& amount, const waehrungtype& from,
                                            const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_sonstnachewu(const double& amount, const waehrungtype& from,
                                           const waehrungtype& to);
Z6HI_EXPORT double F_hiwaehru_sonstnachsonst(const double& amount, const waehrungtype& from,
                                             const waehrungtype& to);

// The units of `to` that one unit of `from` is worth, whatever their kinds; -1 when `from` has the
// factor 0. The divisor has single precision.
Z6HI_EXPORT double F_hiwaehru_gebeumrechfaktor(const waehrungtype& from, const waehrungtype& to);

// Converts an amount on the console between two currencies of "Wut.DAT" in the current directory.
Z6HI_EXPORT void P_hiwaehru_test(const short& unused);

}  // namespace z6hi
