// The sketches of samples/sketches.toml.
#include <map>

#include "host/directories.h"
#include "host/samples/toml_reading.h"
#include "host/stand_ins/service.h"
#include "platform/services/sketch_service.h"

namespace host::stand_ins {
namespace {

// The first value of a line figure; the coordinates of its two ends follow it.
constexpr short kLineFigure = 1;

platform::Sketch sketchOf(Node entry) {
  platform::Sketch sketch{.type = stringOf(entry["type"]),
                          .code = stringOf(entry["code"]),
                          .description = stringOf(entry["description"]),
                          .width = entry["size"][0].value_or<short>(0),
                          .height = entry["size"][1].value_or<short>(0)};
  const std::vector<short> corners = shortsOf(entry["outline"]);
  // Wraps past the end, so that the last corner joins the first: for a triangle of six values, i =
  // 4 takes values 4, 5, 0 and 1. With an empty outline the loop below does not run, so nothing is
  // divided by zero.
  const auto at = [&](std::size_t index) { return corners[index % corners.size()]; };
  for (std::size_t i = 0; i < corners.size(); i += 2) {
    sketch.figures.push_back({kLineFigure, at(i), at(i + 1), at(i + 2), at(i + 3)});
  }
  for (const toml::node& row : elementsOf(entry["figures"])) {
    const std::vector<short> values = shortsOf(Node(row));
    SketchFigure& figure = sketch.figures.emplace_back();
    // Copies no more than a figure holds; a shorter row leaves the remaining values as
    // emplace_back set them.
    std::copy_n(values.begin(), std::min(values.size(), figure.size()), figure.begin());
  }
  return sketch;
}

std::map<B_String, platform::Sketch> readSketches() {
  const toml::table content = toml::parse_file((sampleTableDirectory() / "sketches.toml").native());
  std::map<B_String, platform::Sketch> sketches;
  for (const toml::node& entry : elementsOf(content["sketch"])) {
    // A later entry of the same name replaces the earlier one.
    sketches[stringOf(Node(entry)["name"])] = sketchOf(Node(entry));
  }
  return sketches;
}

}  // namespace

void offerSketches() {
  // Read at the first call only; registering is repeated at each call, because ~Platform forgets
  // the sketches.
  static const std::map<B_String, platform::Sketch> kSketches = readSketches();
  for (const auto& [name, sketch] : kSketches) platform::registerSketch(name, sketch);
}

}  // namespace host::stand_ins
