/*
 * Cuts the lists' messages out of one long text and gives each list a file to work on, turning a
 * failed open into a notice or a raised error.
 */
#include "Z6Hi/construction/HIROLDAT_file.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/widgets/notices.h"

namespace z6hi::shutters {

frmdw1hiroldat frmdw1hiroldat::load() { return loadText<frmdw1hiroldat>(u"HIROLDAT.BAS1"); }

B_String frmdw1hiroldat::operator[](Line line) const {
  // A line starts behind the widths of all lines before it: titleBE at 1 + 0 + 23 + 23 = 47, with
  // 24 characters.
  const int* const width = &kWidths[static_cast<int>(line)];
  return lines_.str().midB(std::accumulate(std::begin(kWidths), width, 1), *width);
}

void withFile(const B_String& positionBlock, const frmdw1hiroldat& texts, int raiseLine,
              const std::function<void(KeyedFile&)>& work) {
  B_String block = positionBlock;
  KeyedFile file(block);
  // A caller's block is not opened again but goes straight to `work`.
  switch (const short status =
              block.isBlank() ? file.open(masterDataPath(u"ROLLADEN.DAT ")) : btr::kOk) {
    case btr::kOk:
      work(file);
      break;
    case btr::kFileMissing:
      P_listekeinedaten();
      break;
    case btr::kIncompatibleMode:
      showAlert({texts[Line::fileInUse]});
      break;
    default:
      raiseStatus(status, kSource, raiseLine);
  }
}

}  // namespace z6hi::shutters
