#include "Z6Hi/construction/HIBERMOD_plan.h"

#include <utility>

#include "Z6Hi/common/numbers.h"

namespace z6hi::modes {
namespace {

using enum Section;

struct SectionPlan {
  Section section;
  int firstPage;
  const char16_t* startLetter;
  const char16_t* selectedBy;  // any of these among the caller's letters
  const char16_t* hotKey;
  const char16_t* hotKeyNeeds;  // likewise
  // A side section becomes the head of the list when neither K nor H is selected, and its hot key
  // works without paging, too.
  bool isSide;
};

// clang-format off
constexpr std::array<SectionPlan, kSectionCount> kPlan = {{
    //  page  start  selected  hot key and   side
    //               by        its letters
    {B,    3, u"B",  u"B",     u"B", u"HKAU", false},
    {K,    6, u"K",  u"KAU",   u"K", u"KAU",  false},
    {H,   20, u"H",  u"HU",    u"H", u"HU",   false},
    {I,   34, u"I",  u"I",     u"A", u"I",    true},
    {R,   35, u",",  u",",     u"R", u",",    true},
    {G,   37, u"G",  u"G",     u"G", u"G",    true},
    {J,   39, u"J",  u"J",     u"J", u"J",    true},
    {C,   41, u"C",  u"C",     u"C", u"C",    true},
    {F,   44, u"F",  u"F",     u"F", u"F",    true},
}};
// clang-format on

// Of the selected sections, the last in this order ends the range. Callers rely on B after H.
constexpr Section kRangeOrder[] = {K, H, B, I, R, G, J, C, F};

constexpr short kSecondPageGroup = 4;

constexpr int indexOf(Section section) { return static_cast<int>(section); }
constexpr const SectionPlan& planOf(Section section) { return kPlan[indexOf(section)]; }

// Paging passes through all pages of B, whether it is selected or not and however few rows it has.
constexpr int kEndOfB = planOf(K).firstPage - 1;

B_String startLetterOf(const B_String& start) { return start.leftB(1).uCase(); }

}  // namespace

int firstPageOf(Section section) { return planOf(section).firstPage; }

std::optional<Section> sectionOfFilePage(int page) {
  std::optional<Section> found;
  for (const SectionPlan& plan : kPlan) {
    if (plan.section != F && plan.firstPage <= page) found = plan.section;
  }
  return found;
}

bool startsInDirectory(const B_String& start) { return startLetterOf(start) == u"T"; }

PagePlan::PagePlan(B_String letters, short mode, short group, const RowCounts& rowCounts)
    : letters_(std::move(letters)),
      mode_(mode),
      rowCounts_(rowCounts),
      firstModePage_(group == kSecondPageGroup ? 2 : 1),
      firstPage_(mode > 0 ? firstModePage_ : firstPageOf(B)) {
  for (const Section section : kRangeOrder) {
    if (selects(section)) extendRangeTo(section);
  }
  if (mode == kSinglePageMode) lastPage_ = firstModePage_;
}

void PagePlan::extendRangeTo(Section section) {
  // The references may be missing at any time; that must not cost the other sections their pages.
  const bool yields = section == F && !hasPages(F);
  if (!yields) lastPage_ = lastPageOf(section);
  if (!planOf(section).isSide || selects(K) || selects(H) || (yields && opensOnFirstPage_)) return;
  firstPage_ = firstPageOf(section);
  opensOnFirstPage_ = true;
}

int PagePlan::startPage(const B_String& start) const {
  if (opensOnFirstPage_) return firstPage_;
  if (startsInDirectory(start)) return hasPages(F) ? lastPageOf(F) : kNoPage;
  int page = firstPage_;
  for (const SectionPlan& plan : kPlan) {
    if (startLetterOf(start) == plan.startLetter) page = plan.firstPage;
  }
  return page + pageOf(roundToShort(start.midB(2).val()), kRowsPerPage) - 1;
}

bool PagePlan::hasPages(Section section) const {
  return lastPageOf(section) >= firstPageOf(section);
}

int PagePlan::lastPageOf(Section section) const {
  const int pages = selects(section) ? pagesFor(rowCounts_[indexOf(section)]) : 0;
  return firstPageOf(section) + pages - 1;
}

bool PagePlan::isReferencePage(int page) const {
  return page >= firstPageOf(F) && page <= lastPageOf(F);
}

bool PagePlan::showsReferences(int page) const {
  return isReferencePage(page) || (page == firstPageOf(F) && selects(F));
}

std::optional<int> PagePlan::pageBefore(int page) const {
  if (page <= firstPage_) return std::nullopt;
  if (page == firstPageOf(B)) return firstModePage_;
  int endOfEarlier = kEndOfB;
  for (const SectionPlan& plan : kPlan) {
    if (plan.section == B) continue;
    if (page == plan.firstPage) return endOfEarlier;
    if (selects(plan.section)) endOfEarlier = lastPageOf(plan.section);
  }
  return page - 1;
}

std::optional<int> PagePlan::pageAfter(int page) const {
  if (page >= lastPage_) return std::nullopt;
  if (page == kEndOfB) return firstPageOf(selects(K) ? K : H);
  // With K, the page before a section that is not selected counts as that section's end.
  for (const Section section : {K, H, I, R, G, J, C}) {
    if ((selects(K) || selects(section)) && page == lastPageOf(section)) {
      return pageAfterSection(section);
    }
  }
  return selects(K) && page == firstModePage_ ? firstPageOf(B) : page + 1;
}

int PagePlan::pageAfterSection(Section section) const {
  for (const SectionPlan& plan : kPlan) {
    const bool isOffered = plan.section == F ? hasPages(F) : selects(plan.section);
    if (plan.section > section && isOffered) return plan.firstPage;
  }
  return lastPageOf(section) + 1;
}

std::optional<Section> PagePlan::targetOfHotKey(const B_String& key) const {
  for (const SectionPlan& plan : kPlan) {
    if (key != plan.hotKey || !hasAnyOf(plan.hotKeyNeeds)) continue;
    if (mode_ == kSinglePageMode && !plan.isSide) continue;
    if (plan.section != F || hasPages(F)) return plan.section;
  }
  return std::nullopt;
}

bool PagePlan::hasAnyOf(std::u16string_view letters) const {
  return letters_.view().find_first_of(letters) != std::u16string_view::npos;
}

bool PagePlan::selects(Section section) const { return hasAnyOf(planOf(section).selectedBy); }

}  // namespace z6hi::modes
