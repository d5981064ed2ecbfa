#include "Z6Hi/system/DRZU602.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/system/mark_failures.h"
#include "platform/runtime/clock.h"

namespace z6hi {
namespace {

enum Mark : short { kNoMark, kSortableDate, kTime, kDate };

// In the runtime's date and time texts.
constexpr Field kMonth{1, 2};
constexpr Field kDay{4, 5};
constexpr Field kYear{7, 10};
constexpr Field kHours{1, 2};
constexpr Field kMinutes{4, 5};

}  // namespace

short F_drzu602_marke(const short& i1, const short& i2, B_String& text) {
  const ErrorLine line{94059000};
  const B_String date = B_dateS();
  const B_String time = B_timeS();
  switch (i1) {
    case kNoMark:
      return 0;
    case kSortableDate:
      text = date[kYear] + date[kMonth] + date[kDay];
      return 0;
    case kTime:
      text = time[kHours] + u":" + time[kMinutes];
      return 0;
    case kDate:
      text = date[kDay] + u"." + date[kMonth] + u"." + date[kYear];
      return 0;
    default:
      return rejectMarkIndex(u"DRZU602", i1, i2);
  }
}

}  // namespace z6hi
