// The page plan of the calculation-mode chooser: where its sections lie, which pages a call can
// reach, and how paging steps over the gaps between them.
#pragma once

#include <array>
#include <optional>

#include "basis/B_String.h"

namespace z6hi::modes {

inline constexpr int kRowsPerPage = 15;
inline constexpr short kSinglePageMode = 2;
inline constexpr int kNoPage = 0;

constexpr int pagesFor(int rows) { return rows > 0 ? (rows + kRowsPerPage - 1) / kRowsPerPage : 0; }

// In page order. The mode pages lie before them; F holds the construction references, the others
// are in the calculation-mode file.
enum class Section { B, K, H, I, R, G, J, C, F };
inline constexpr int kSectionCount = 9;

// By section.
using RowCounts = std::array<int, kSectionCount>;

int firstPageOf(Section section);
// The section that a page of the calculation-mode file belongs to; none for a mode page.
std::optional<Section> sectionOfFilePage(int page);
// Whether a start position asks for the standard directory.
bool startsInDirectory(const B_String& start);

class PagePlan {
 public:
  PagePlan(B_String letters, short mode, short group, const RowCounts& rowCounts);

  // The reachable range. The last page may lie before the first; it is 0 when nothing is selected.
  int firstPage() const { return firstPage_; }
  int lastPage() const { return lastPage_; }
  // Where the list opens, which may be outside that range. A start in the standard directory may
  // have no page of the plan behind it: `kNoPage`.
  int startPage(const B_String& start) const;

  // A section that is not selected has no pages, and ends on the page before its first.
  bool hasPages(Section section) const;
  int lastPageOf(Section section) const;
  // A page within the references, as paging steps through them.
  bool isReferencePage(int page) const;
  // The same for a page shown without paging to it, which is also the references' first page
  // while they are selected and there are none, whatever letters stand before theirs.
  bool showsReferences(int page) const;

  // The neighbours of a page; none at the ends of the range.
  std::optional<int> pageBefore(int page) const;
  std::optional<int> pageAfter(int page) const;

  // The section that a key, given in capitals, jumps to.
  std::optional<Section> targetOfHotKey(const B_String& key) const;

 private:
  bool hasAnyOf(std::u16string_view letters) const;
  bool selects(Section section) const;
  void extendRangeTo(Section section);
  int pageAfterSection(Section section) const;

  B_String letters_;
  short mode_;
  RowCounts rowCounts_;
  int firstModePage_;
  int firstPage_;
  int lastPage_ = kNoPage;
  bool opensOnFirstPage_ = false;  // whatever start the caller asks for
};

}  // namespace z6hi::modes
