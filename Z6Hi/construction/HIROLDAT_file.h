// What the roller-shutter lists share: their texts, the fields of a record and the file.
#pragma once

#include <functional>
#include <numeric>

#include "Z6Hi/common/KeyedFile.h"
#include "platform/texts/texts.h"

namespace z6hi::shutters {

inline constexpr char kSource[] = R"(Z6Hi\HIROLDAT.CPP)";

// What the records of all kinds begin with.
inline constexpr Field kKey{1, 24};
inline constexpr Field kKind{1, 2};
inline constexpr Field kItemCode{3, 13};
inline constexpr Field kExecutionCode{3, 5};
inline constexpr Field kSecondCode{14, 24};
inline constexpr Field kText{25, 54};

// The lines of the text section, in their order. A list's title is named after its kind.
enum class Line {
  none,
  titleKE,
  titlePE,
  titleBE,
  profileHeading,
  textHeading,
  titleKS,
  titlePS,
  titleBS,
  unused,
  systemHeading,
  flagHeading,
  codeHeading,
  titleAG,
  titleAF,
  titleAR,
  titleAK,
  titleAP,
  titleAE,
  titleAZ,
  titleRB,
  titleRP,
  titleRZ,
  titleKP,
  titleKZ,
  titlePP,
  titlePZ,
  titleZP,
  titleVP,
  titleKG,
  titleRS,
  titleRO,
  titleRU,
  flagHeadingRS,
  flagHeadingRO,
  flagSet,
  flagClear,
  executionTexts,
  fileInUse,
};

class frmdw1hiroldat {
 public:
  static frmdw1hiroldat load();

  // A line at its full width; "" for none.
  B_String operator[](Line line) const;

 private:
  static constexpr int kWidths[] = {0,  23, 23, 24, 3,  11, 13, 13, 13, 12, 6,  11, 2,
                                    18, 18, 28, 26, 26, 21, 26, 12, 15, 21, 13, 19, 13,
                                    19, 13, 19, 16, 15, 18, 19, 15, 11, 4,  9,  16, 64};
  static_assert(std::size(kWidths) == static_cast<int>(Line::fileInUse) + 1);

  TextHead head_;
  B_FixString<std::accumulate(std::begin(kWidths), std::end(kWidths), 0)> lines_;
};
static_assert(sizeof(frmdw1hiroldat) == 1324);

// Runs `work` on the caller's open file, or on the file opened for it when `positionBlock` is
// blank. A file that is missing or in use is reported instead; any other failure to open it is
// raised in `raiseLine`.
void withFile(const B_String& positionBlock, const frmdw1hiroldat& texts, int raiseLine,
              const std::function<void(KeyedFile&)>& work);

}  // namespace z6hi::shutters
