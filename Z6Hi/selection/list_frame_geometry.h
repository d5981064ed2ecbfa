// What the list frame's set-up and its drawing must agree on.
#pragma once

#include "Z6Hi/selection/list_frame.h"

namespace z6hi {

// The height of everything above row 1: title bar, legend and headings.
inline int headHeightOf(const B_Array<listeauftr>& columns) {
  const bool hasKind = columns.lBound() == 0 && columns.uBound() >= 0;
  return hasKind && columns(0).listenart == kListWithLegend ? 50 : 26;
}

}  // namespace z6hi
