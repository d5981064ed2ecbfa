// The host's run-time context, shared by every procedure of the suite.
#pragma once

#include <cstdint>

#include "basis/B_Array.h"
#include "basis/B_String.h"

class ZLayer;

class Z_Global {
 public:
  // The host makes one context; it is the active one for as long as it lives.
  explicit Z_Global(ZLayer& layer);
  Z_Global(const Z_Global&) = delete;
  Z_Global& operator=(const Z_Global&) = delete;
  ~Z_Global();

  static Z_Global* GetActive();

  ZLayer* GetZLayer() const { return &layer_; }

  // The number of the procedure that is running, shown in error reports.
  std::int32_t& GetErrorLine() { return errorLine_; }
  // The subroutine depth; 1 outside of any subroutine.
  short& GetStackIndex() { return stackIndex_; }

  // The colour table: what each role on the screen is painted with.
  B_Array<short>& GetFarbeI() { return colours_; }
  // The data areas: directories with their closing separator, and facts about the user.
  B_Array<B_String>& GetBereichS() { return textAreas_; }
  B_Array<short>& GetBereichI() { return numberAreas_; }
  // The position blocks of the keyed files that the host keeps open.
  B_Array<B_String>& GetPosBlockS() { return positionBlocks_; }
  B_String& GetUpS() { return up_; }
  // One letter for each licensed option.
  B_String& GetVersionS() { return version_; }
  // Non-zero when a mouse is in use.
  short& GetMouseAktivI() { return mouseActive_; }

 private:
  ZLayer& layer_;
  std::int32_t errorLine_ = 0;
  short stackIndex_ = 1;
  B_Array<short> colours_;
  B_Array<B_String> textAreas_{0, 20};
  B_Array<short> numberAreas_{0, 20};
  B_Array<B_String> positionBlocks_{0, 20};
  B_String up_;
  B_String version_;
  short mouseActive_ = -1;
};

// Notes that a subroutine was refused because the depth is exhausted. It raises nothing.
void B_stackfehler();
