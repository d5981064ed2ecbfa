// What the helps of HIPRFEL need of the row sketches.
#pragma once

#include <optional>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/selection/list_frame.h"

namespace z6hi {

// The profiles that a group's systems are made of. An open costs many times a read, so a file stays
// open from its first use until the object ends.
class PartProfiles {
 public:
  struct WoodProfile {
    B_String text;
    B_String joint;
    float value;
  };

  explicit PartProfiles(const B_String& group);

  // Nothing when the profile cannot be read.
  std::optional<WoodProfile> wood(const B_String& code);
  std::optional<B_String> pvcValue(const B_String& code);

  // Lookups share one lock on their file until this is called: by a sketch once its lookups are
  // done, before it is drawn, and at the end of each row however the row ends.
  void endSharedReads();

 private:
  class File {
   public:
    explicit File(B_String path) : path_(std::move(path)) {}
    // Returns the status of the read. An open that fails is tried again the next time.
    short lookUp(B_String key, short keyNumber, Buffer record);
    void endSharedReads() { shareReads(file_.positionBlock(), false); }

   private:
    B_String path_;
    KeyedFile file_;
    bool isOpen_ = false;
  };

  File woodFile_;
  File pvcFile_;
};

// P_f1ps_zeilezeigen for a caller that shows many rows of one group.
void showSystemRow(PartProfiles& profiles, const B_String& kind, short step, short& row,
                   B_Array<B_String>& cells, const B_Array<B_String>& record,
                   B_Array<B_String>& page, short columnCount, const B_Array<listeauftr>& columns,
                   short rowHeight);

// Wipes the place of a row's sketch.
void clearSystemSketch(const B_Array<listeauftr>& columns, short row, short rowHeight);

}  // namespace z6hi
