/*
 * Ties the process-wide state of the platform's services to the life of one object. The
 * constructor fills the data areas of the context and loads the texts; the destructor closes or
 * forgets what was opened and registered since. In between, leftovers compares counts of open
 * resources with their resting values; it only reports and closes nothing.
 */
#include "platform/Platform.h"

#include "platform/records/record_manager.h"
#include "platform/runtime/blocks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/directories.h"
#include "platform/runtime/faults.h"
#include "platform/runtime/random_files.h"
#include "platform/screen/Canvas.h"
#include "platform/services/administrators.h"
#include "platform/services/foreign_service.h"
#include "platform/services/programs.h"
#include "platform/services/sketch_service.h"
#include "platform/texts/texts.h"

namespace platform {

Platform::Platform(Terminal& terminal, const std::filesystem::path& dataDirectory,
                   const std::filesystem::path& textDirectory)
    : layer_(terminal), context_(layer_) {
  // Joining an empty name adds the closing separator: /data becomes /data/, and area 3 then
  // /data/stamm/.
  const B_String base = fromUtf8((dataDirectory / "").native());
  B_Array<B_String>& areas = context_.GetBereichS();
  areas(1) = base;
  areas(3) = base + u"stamm/";
  areas(4) = base + u"bild/";
  areas(6) = base + u"firma/";
  B_set_errorline(0);
  loadTexts(textDirectory);
}

// The layer and the context are still alive during these calls; afterwards the context goes first,
// as it refers to the layer.
Platform::~Platform() {
  cancelFault();
  closeAllKeyedFiles();
  closeAllRandomFiles();
  forgetDirectoryScan();
  forgetServices();
  forgetSketches();
  releaseAllBlocks();
  setAdministrators({});
  setProgramDirectory({});
  setCalendar({});
  forgetTexts();
}

std::string Platform::leftovers() {
  std::string found;
  const auto note = [&](int count, const char* what) {
    if (count != 0) found += std::to_string(count) + " " + what + "; ";
  };
  const Rect& viewPort = layer_.canvas().viewPort();
  note(openKeyedFileCount(), "open keyed file(s)");
  note(openRandomFileCount(), "open random-access file(s)");
  note(Z_ExchangeItem::liveCount(), "exchange item(s)");
  note(blockCount(), "block(s) of memory");
  note(viewPort.width() != kScreenWidth || viewPort.height() != kScreenHeight ? 1 : 0, "view port");
  // The depth rests at 1, so an index of 3 is noted as 2 levels.
  note(context_.GetStackIndex() - 1, "subroutine level(s)");
  return found;
}

}  // namespace platform
