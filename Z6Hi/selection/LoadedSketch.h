// A sketch of the sketch service, whose figures are released when its handle ends.
//
//   if (LoadedSketch sketch(u"TZ", name); sketch.found()) sketch.draw(x, y);
#pragma once

#include "Z6Hi/selection/sketch_figures.h"

namespace z6hi {

class LoadedSketch {
 public:
  LoadedSketch(const B_String& types, const B_String& name)
      : found_(F_skzdr_ServiceTarn_SkizzeLaden(types, name, record_(1).loaded)) {}
  LoadedSketch(const LoadedSketch&) = delete;
  LoadedSketch& operator=(const LoadedSketch&) = delete;
  ~LoadedSketch() {
    for (const infoskzdruskizze10& sketch : record_) {
      releaseBlock(sketch.loaded.figures);
      releaseBlock(sketch.figureTable);
    }
  }

  bool found() const { return found_; }
  const SketchData& data() const { return record_(1).loaded; }

  // Draws the picture of a list row; see P_hiskizze_getbildzeichnen.
  void draw(int x, int y) {
    releaseBlock(record_(1).figureTable);
    P_hiskizze_getbildzeichnen(saturated<short>(x), saturated<short>(y), record_,
                               short{sizeof(SketchData)}, u"skizze01.skz");
  }

 private:
  B_Array<infoskzdruskizze10> record_{1, 1};
  bool found_;
};

}  // namespace z6hi
