// The titles and notices of the list of short designations.
#include <algorithm>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/profiles/HIPRHOLZ.h"
#include "platform/screen/ZLayer.h"

namespace z6hi {
namespace {

// A notice of three lines of 50 characters, taken by number from 1 and without their trailing
// blanks.
struct NoticeText : TextLines<3, 50> {
  B_String operator()(int number) const { return line(number).str().rTrim(); }
};
static_assert(sizeof(NoticeText) == 328);

NoticeText loadNotice(const B_String& family, short number) {
  return loadText<NoticeText>(family + digitsOf(number));
}

// The modes of an alert mean something to the widgets only.
constexpr short kPlainAlert = 1;
constexpr short alertModeOf(short notice) {
  return notice == 37 || notice == 51 ? 10 : kPlainAlert;
}

// The indexes that write at the right of the status line.
constexpr short kFirstRightIndex = 230;
constexpr short kLastRightIndex = 233;
constexpr Point kStatusLeft{10, 338};
constexpr Point kStatusRight{120, 338};

struct Title {
  short recordKind;
  short number;
};

// Kinds are found by a search from the front, so the order of the pairs does not matter as long as
// a kind occurs once in its table.
constexpr Title kStandardTitles[] = {{150, 25},  {152, 23},  {156, 121}, {200, 140}, {201, 141},
                                     {202, 142}, {203, 143}, {204, 144}, {210, 150}, {211, 151},
                                     {212, 152}, {213, 153}, {214, 154}, {215, 155}, {216, 156},
                                     {217, 157}, {218, 158}, {401, 145}};
// The same kind can have another title in another file: kind 20 leads to 200 here, to 31 in a file
// of kind 3 and to 51 in one of kind 4.
constexpr Title kFile1Titles[] = {{11, 205},  {12, 206},  {20, 200},  {30, 210},  {50, 212},
                                  {52, 207},  {81, 208},  {91, 201},  {92, 202},  {101, 203},
                                  {102, 204}, {111, 214}, {112, 213}, {113, 217}, {114, 215},
                                  {115, 216}, {116, 219}, {122, 218}};
constexpr Title kFile2Titles[] = {{12, 45}, {21, 11}, {22, 12}, {31, 13},  {32, 16}, {40, 19},
                                  {51, 47}, {52, 46}, {80, 17}, {121, 14}, {122, 15}};
constexpr Title kFile3Titles[] = {{11, 34},  {20, 31},  {50, 38},  {52, 44},  {60, 36},
                                  {61, 37},  {80, 35},  {90, 32},  {100, 33}, {110, 41},
                                  {111, 40}, {112, 39}, {113, 42}, {122, 43}};
constexpr Title kFile4Titles[] = {{20, 51},  {25, 71},  {30, 61},   {40, 91},  {41, 81},
                                  {80, 130}, {85, 170}, {122, 101}, {130, 110}};
constexpr Title kFile6Titles[] = {{160, 5}, {161, 6}, {162, 7}};
constexpr short kFile5Title = 123;
constexpr short kFile4RangeTitle = 514;
constexpr short kFirstSeveralKindsTitle = 500;  // that of file kind 0; the others follow it

// The tables hold kinds as numbers, so the image is converted first. A kind without an entry gives
// 0, on which titleOf keeps its blank title.
short titleIn(std::span<const Title> titles, const B_String& kindImage) {
  const auto found = std::ranges::find(titles, B_cvi(kindImage), &Title::recordKind);
  return found == titles.end() ? short{0} : found->number;
}

}  // namespace

short F_hiprholz_holeindexstatuszeile(const short& fileKind, const B_String& kindImage) {
  const ErrorLine line{403095050};
  // Takes 100 to 106 ahead of the switch: 103 is file 3 and gives 500 + 3 = 503. The value 204
  // lies past this range and reaches its own case, while 107 or 203 ends in the default with 0.
  if (const int file = fileKind - title_family::kSeveralKinds; file >= 0 && file <= kLastFileKind) {
    return static_cast<short>(kFirstSeveralKindsTitle + file);
  }
  switch (fileKind) {
    case 0:
      return titleIn(kStandardTitles, kindImage);
    case 1:
      return titleIn(kFile1Titles, kindImage);
    case 2:
      return titleIn(kFile2Titles, kindImage);
    case 3:
      return titleIn(kFile3Titles, kindImage);
    case 4:
      return titleIn(kFile4Titles, kindImage);
    case 5:
      return kFile5Title;
    case 6:
      return titleIn(kFile6Titles, kindImage);
    case title_family::kKindRange + 4:
      return kFile4RangeTitle;
    default:
      return 0;
  }
}

void P_hiprholz_hinweisorofilart(const short& number, B_String& text) {
  const ErrorLine line{403095040};
  // Only the first of the three lines serves as a title.
  text = loadNotice(u"STD150P#", number)(1);
}

void P_hiprholz_hinweis1(const short& number, const B_String& title, const short& output) {
  const ErrorLine line{403095020};
  const NoticeText notice = loadNotice(u"STD150M1#", number);
  if (output == notice_output::kAlert) {
    showAlert({notice(1), notice(2), notice(3)}, alertModeOf(number), title);
  } else {
    const bool atLeft = output == notice_output::kStatusLineLeft;
    P_hiprholz_meldungstatuszeile(atLeft ? 0 : kFirstRightIndex, notice(1));
  }
}

void P_hiprholz_hinweis2(const short& number, const short& value, const B_String& text) {
  const ErrorLine line{403095030};
  const NoticeText notice = loadNotice(u"STD150M3#", number);
  if (number >= 1 && number <= 4) {
    // The end mark is cut off and a blank put in its place. For an empty text the length would
    // come to -1, which max raises to 0.
    const B_String name = text.leftB(std::max(text.len() - 1, 0)) + u" ";
    showAlert({notice(1) + name, notice(2) + B_Str(value)}, kPlainAlert);
  } else if (number == 5) {
    showAlert({notice(1) + B_Str(value), text}, kPlainAlert);
  } else if (number == 6) {
    // Notice 6 leaves `value` out and puts the caller's text first. A number outside 1 to 6 still
    // has its text loaded above but shows nothing.
    showAlert({text, notice(1)}, kPlainAlert);
  }
}

void P_hiprholz_meldungstatuszeile(const short& index, const B_String& text) {
  const ErrorLine line{403095150};
  const bool atRight = index >= kFirstRightIndex && index <= kLastRightIndex;
  context().GetZLayer()->Sprint(atRight ? kStatusRight : kStatusLeft, text,
                                colour(Colour::statusText));
}

}  // namespace z6hi
