/*
 * Lists the variants of a group, for wood or for PVC, in the shared paged help. Both lists start
 * at a fixed lowest key and pass on that nothing was typed, so the typed length has no effect on
 * them. The judges drop records that are not real variants or not of a wanted type, and a common
 * helper builds the frame and the title.
 */
#include "Z6Hi/profiles/HIPRFSPV.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/profiles/variant_records.h"
#include "Z6Hi/selection/page_sources.h"
#include "Z6Hi/selection/title_lines.h"

namespace z6hi {
namespace {

constexpr std::string_view kSource = "Z6Hi\\HIPRFSPV.CPP";

struct VariantList {
  short list;
  short cells;
  int titleLine;
  int setUpLine;
};

PagedHelp variantHelp(const VariantList& variants) {
  // The title copies `variants` instead of referring to it, so the help that is returned does not
  // depend on the argument's lifetime.
  return {.list = variants.list,
          .cells = variants.cells,
          .source = kSource,
          .setUpLine = variants.setUpLine,
          .title = [=] { return formTitle(kMaterialTitles, variants.titleLine); },
          .titleUse = PagedHelp::TitleUse::appended};
}

}  // namespace

B_String F_f1typsv_holz(const B_String& group, const B_String& current, short& x, short& y,
                        const short& rows, const short& /*typed*/, short& flag,
                        const B_String& types) {
  const ErrorLine line{405008000};
  const KeyedRange range{.path = groupFilePath(group, WoodVariant::kFileEnding),
                         .startKey = WoodVariant::key(0),
                         .keyNumber = WoodVariant::kKeyNumber,
                         .longRecords = KeyedRange::LongRecords::accepted,
                         .source = kSource,
                         .lines = {806, 1029, 1078, 1134, 1183}};
  // A foreign identifier ends the list, while an unwanted type is merely passed over. Empty
  // `types` lets each type through; otherwise the variant's type has to occur in it.
  const auto judge = [&](const WoodVariant& variant) {
    return verdictOf(variant.identifier.value() == WoodVariant::kIdentifier,
                     types.empty() || types.contains(variant.type));
  };
  const auto put = [](const WoodVariant& variant, Page& page, short row) {
    // The number is aligned to the right in two places, so 7 appears as " 7" and lines up with 12.
    page.setRow(row, {digitsOf(variant.number.value()).rightAligned(2), variant.text, variant.type,
                      variant.value});
  };
  return runPagedHelp(variantHelp({.list = 34, .cells = 4, .titleLine = 1, .setUpLine = 787}),
                      KeyedSource<WoodVariant>(range, {judge, put}),
                      {current, x, y, rows, kNothingTyped, flag});
}

B_String F_f1sv_holz(const B_String& group, const B_String& current, short& x, short& y,
                     const short& rows, const short& typed, short& flag) {
  // The empty last argument switches the type filter off. The error line is set in the function
  // called.
  return F_f1typsv_holz(group, current, x, y, rows, typed, flag, {});
}

B_String F_f1sv_kunst(const B_String& group, const B_String& material, const B_String& current,
                      short& x, short& y, const short& rows, const short& /*typed*/, short& flag) {
  const ErrorLine line{405008010};
  const KeyedRange range{.path = groupFilePath(group, PvcVariant::kFileEnding),
                         .startKey = PvcVariant::kLowerBound,
                         .source = kSource,
                         .lines = {269, 484, 524, 571, 611}};
  const auto judge = [](const PvcVariant& variant) {
    // Records that carry one of the two bounds as their code mark the ends of the range and are
    // not offered.
    return verdictOf(variant.code != PvcVariant::kLowerBound &&
                     variant.code != PvcVariant::kUpperBound);
  };
  const auto put = [](const PvcVariant& variant, Page& page, short row) {
    page.setRow(row, {variant.code, variant.text, F_f1sv_kunsttypumsetzen(variant.classDigit)});
  };
  // Compared as given, without a change of case, so a small "k" gets title 3.
  const int titleLine = material == u"K" ? 2 : 3;
  return runPagedHelp(
      variantHelp({.list = 35, .cells = 3, .titleLine = titleLine, .setUpLine = 241}),
      KeyedSource<PvcVariant>(range, {judge, put}), {current, x, y, rows, kNothingTyped, flag});
}

B_String F_f1sv_kunsttypumsetzen(const B_String& digit) {
  const ErrorLine line{405008020};
  constexpr const char16_t* kClasses[] = {u"  ", u"1a", u"1b", u"1c", u"2 ",
                                          u"3a", u"3b", u"4 ", u"5 ", u"6 "};
  // "4" is at position 4 and gives "2 ". The test of the length keeps a longer text such as "12",
  // which is found at position 1, from passing as "1a". Whatever is not a digit from 1 to 9 gives
  // two blanks, so the result has two characters in each case.
  return kClasses[digit.len() == 1 ? B_String(u"123456789").inStrB(digit) : 0];
}

}  // namespace z6hi
