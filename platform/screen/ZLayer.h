// The host's screen layer: dialogs, text output, keys and the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "basis/B_String.h"
#include "platform/screen/Terminal.h"
#include "platform/screen/colours.h"
#include "platform/screen/geometry.h"

class Z_MasterProcess;

// Identifies a window of the layer; 0 is none.
using WindowHandle = int;

// Identifies a button or a graphics window inside its dialog.
using ControlId = std::int64_t;
inline constexpr ControlId kNoControl = 0;

class ZLayer {
 public:
  explicit ZLayer(platform::Terminal& terminal);
  ~ZLayer();

  // Writes a text with its top left corner at `at`. `size` is the characters' height; at 8 it is
  // the small font.
  void Gr_TextOut(Point at, const B_String& text, short colour, short background, short size);
  // Writes a line of small text over whatever stands at `at`.
  void Sprint(Point at, const B_String& text, short colour);
  // A box is solid whatever the pattern is.
  void Gr_Line(Point from, Point to, short colour, Stroke stroke, short pattern = kSolidLine);
  void Gr_Circle(const Arc& arc, short colour);

  // Opens an empty dialog window.
  void AddDialog(const Rect& frame, const B_String& title);
  // Gives the dialog window that was opened last another title.
  void SetDialogTitelZeile(const B_String& title);
  // Takes down the dialog that was opened last, if there is one.
  void RemoveDialog();
  WindowHandle GetAktWindowNNA() const;
  static WindowHandle GetMainWindowNNA();
  // What starts other programs; see services/programs.h.
  static Z_MasterProcess* GetMasterProcess();

  // Controls belong to the dialog that was opened last and go with it. A call for a control that
  // does not exist does nothing.

  static ControlId GetGrafikID();
  void CreateGrafikFenster(const Rect& area, ControlId id, short colour);
  // The button that contains the point, or else an identifier that only this point yields.
  ControlId GetButtonID(Point at) const;
  // The first button of a row is created with `joinsGroup` false, each one after it with true.
  void CreateButton(const Rect& face, ControlId id, bool joinsGroup);
  void SetButtonText(const B_String& text, ControlId id);
  void EnableButton(ControlId id, bool enabled);
  bool ControlExists(ControlId id) const;
  void SetFocusToControlID(ControlId id);
  // Takes the focus away from every control.
  void SetFocusToControl() { focus_ = kNoControl; }

  // The pending key, or "" when there is none. A click that arrives instead is kept for
  // `MouseButtonPos` until the next call.
  B_String Inkey();
  // The pressed button (1 left, 2 right, 0 none) and the pointer's position.
  void MouseButtonPos(short& button, short& x, short& y) const;
  // `released` is above 0 once the button (0 left, 1 right) has been let go.
  void MouseButtonLos(short button, short& released);

  // While enabled, a double click inside the rectangle arrives through `Inkey` as Enter.
  void EnableDoubleClick(bool enabled) { doubleClickEnabled_ = enabled; }
  void SetDoubleClickRect(const Rect& area) { doubleClickArea_ = area; }
  // Asks that keys go to `Inkey` rather than to a control; returns the previous setting.
  int ForceKeyOutput(int forced);

  // What follows is for the platform and the host.

  platform::Canvas& canvas() { return *canvas_; }
  platform::Terminal& terminal() { return terminal_; }
  // Where the next drawing string starts.
  Point& graphicsPoint() { return graphicsPoint_; }

  // Opens a dialog: what stands in `area` now comes back when it is removed. Nothing is drawn.
  WindowHandle openDialog(const Rect& area);
  // Lets the dialog that was opened last cover `area` as well.
  void extendDialog(const Rect& area);
  // Takes down a dialog with all that were opened after it; nothing when it is gone already.
  void removeDialog(WindowHandle dialog);
  int dialogCount() const;

  ControlId focus() const { return ControlExists(focus_) ? focus_ : kNoControl; }
  bool isEnabled(ControlId id) const;
  bool joinsGroup(ControlId id) const;

 private:
  struct Dialog;
  struct Control {
    Rect area;
    B_String caption{};
    bool enabled = true;
    bool joinsGroup = false;
  };

  // Changes a button, if there is such a one, and draws it anew.
  void changeButton(ControlId id, const std::function<void(Control&)>& change);

  platform::Terminal& terminal_;
  std::unique_ptr<platform::Canvas> canvas_;
  std::vector<Dialog> dialogs_;
  std::map<std::pair<WindowHandle, ControlId>, Control> controls_;
  ControlId focus_ = kNoControl;
  std::optional<platform::Event> click_;
  Point graphicsPoint_;
  Rect doubleClickArea_;
  bool doubleClickEnabled_ = false;
  int keyOutputForced_ = 0;
};

// The layer of the active context.
ZLayer& activeLayer();
