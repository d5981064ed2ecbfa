// The fields of a bay-window or EV system. Only bay-window systems have angles and a mark.
#pragma once

#include "basis/B_String.h"

namespace z6hi {

// A profilsatz of the file .SH4. Its own numbers are decimal texts.
namespace wood_system {
inline constexpr Field kIdentifier{1, 2};
inline constexpr Field kCode{3, 13};
inline constexpr Field kSubNumber{14, 15};
inline constexpr Field kDescription{17, 46};
inline constexpr Field kPartsLessOne{47, 47};
inline constexpr Field kSmallestAngle{48, 50};
inline constexpr Field kLargestAngle{51, 53};
inline constexpr Field kMark{54, 54};

// The fields of the first part; each further part lies `stride` characters behind the one before.
struct PartLayout {
  Field label;
  Field leftProfile;
  Field rightProfile;
  int stride;
};
inline constexpr PartLayout kEvParts{{59, 63}, {64, 74}, {75, 85}, 38};
inline constexpr PartLayout kBayParts{{68, 72}, {74, 84}, {85, 95}, 39};
}  // namespace wood_system

// A record of the file .PG4. Its numbers are images of shorts. Key 0: letter, code.
namespace pvc_system {
inline constexpr Field kLetter{1, 1};
inline constexpr Field kCode{2, 12};
inline constexpr Field kDescription{13, 42};
inline constexpr Field kPartsLessOne{43, 44};
inline constexpr Field kSmallestAngle{45, 46};
inline constexpr Field kLargestAngle{47, 48};
inline constexpr Field kMark{50, 50};
inline constexpr Field kFirstProfile{59, 69};  // those of the further parts follow directly
}  // namespace pvc_system

}  // namespace z6hi
