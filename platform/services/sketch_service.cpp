/*
 * Keeps sketches in a table by name and answers three questions about them: the content of one,
 * the names that belong to certain codes, and whether one exists. Loading and the existence test
 * share one lookup, which also filters by type. Names lose their closing blanks both when stored
 * and when looked up, and the two must stay alike or sketches would not be found.
 */
#include "platform/services/sketch_service.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/runtime/faults.h"

namespace {

using platform::Sketch;

// Made on first use and never destroyed, like every table of the platform.
std::map<B_String, Sketch>& registry() {
  static auto& table = *new std::map<B_String, Sketch>;
  return table;
}

bool serviceAnswers() { return platform::injectedStatus(platform::Call::service) == 0; }

// Null stands for a failed service, an unknown name and an unaccepted type alike. The pointer
// refers into the table, so it must not outlive the entry.
const Sketch* find(const B_String& name, const B_String& types) {
  if (!serviceAnswers()) return nullptr;
  const auto found = registry().find(name.rTrim());
  return found != registry().end() && types.contains(found->second.type) ? &found->second : nullptr;
}

}  // namespace

bool F_skzdr_ServiceTarn_SkizzeLaden(const B_String& types, const B_String& name,
                                     SketchData& data) {
  const Sketch* sketch = find(name, types);
  // Until here `data` is untouched, so a failed load leaves the caller's old content.
  if (sketch == nullptr) return false;
  data.name = name;
  data.description = sketch->description;
  data.remark = B_String();
  data.code = sketch->code;
  data.width = sketch->width;
  data.height = sketch->height;
  data.figureCount = static_cast<short>(sketch->figures.size());
  // Each figure takes seven shorts, so three figures need 21.
  data.figures = allocateBlock(sketch->figures.size() * std::tuple_size_v<SketchFigure>);
  auto next = blockOf(data.figures).begin();
  // Each copy returns where it stopped, which is where the next figure begins.
  for (const SketchFigure& figure : sketch->figures) next = std::ranges::copy(figure, next).out;
  return true;
}

bool F_skzdr_ServiceTarn_ListeSkizze(const B_Array<B_String>& codes, B_String& reply) {
  if (!serviceAnswers()) return false;
  reply = {};
  // Within a code the names come in the table's sorted order, and a code given twice lists its
  // names twice. No match still counts as success, with an empty reply.
  for (const B_String& code : codes) {
    for (const auto& [name, sketch] : registry()) {
      if (sketch.code == code) reply += reply.empty() ? name : u"|" + name;
    }
  }
  return true;
}

bool F_skzdr_ServiceTarn_ExistSkizze(const B_String& name, const B_String& types) {
  return find(name, types) != nullptr;
}

namespace platform {

void registerSketch(const B_String& name, Sketch sketch) {
  registry()[name.rTrim()] = std::move(sketch);
}

void forgetSketches() { registry().clear(); }

}  // namespace platform
