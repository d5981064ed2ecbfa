/*
 * Shows the screen's canvas in an SDL window and turns SDL's events into the keys and clicks that
 * the terminal interface expects. Each poll draws the canvas if it may be out of date, then waits
 * for at most one event and translates it. The pointer's place, the closing of the window and
 * whether the canvas is still shown are kept from one poll to the next. SDL is started and stopped
 * by Display, whose constructor throws NoDisplay if any required step fails.
 */
#include "host/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "platform/runtime/code_page.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/keys.h"

namespace host {
namespace {

using platform::Canvas;
using platform::Event;

// The longest a poll waits; a quiet window so returns to its caller about twice a second.
constexpr int kSleepMilliseconds = 500;
constexpr int kFlashMilliseconds = 50;

// Keys that type a character arrive as text input instead.
B_String keyOf(const SDL_Keysym& key) {
  static const std::map<SDL_Keycode, B_String> kPlainKeys = {{SDLK_RETURN, keys::kEnter},
                                                             {SDLK_KP_ENTER, keys::kEnter},
                                                             {SDLK_ESCAPE, keys::kEsc},
                                                             {SDLK_TAB, keys::kTab},
                                                             {SDLK_BACKSPACE, keys::kBackspace},
                                                             {SDLK_DELETE, keys::kDelete},
                                                             {SDLK_UP, keys::kUp},
                                                             {SDLK_DOWN, keys::kDown},
                                                             {SDLK_LEFT, keys::kLeft},
                                                             {SDLK_RIGHT, keys::kRight},
                                                             {SDLK_HOME, keys::kHome},
                                                             {SDLK_END, keys::kEnd},
                                                             {SDLK_PAGEUP, keys::kPageUp},
                                                             {SDLK_PAGEDOWN, keys::kPageDown}};
  // Combinations come before the table and the function keys, or Shift+Tab would be taken for Tab
  // and Alt+F4 for F4.
  const bool alt = (key.mod & KMOD_ALT) != 0;
  if (alt && key.sym == SDLK_F4) return keys::kAltF4;
  if (alt && key.sym == SDLK_F10) return keys::kAltF10;
  if ((key.mod & KMOD_SHIFT) != 0 && key.sym == SDLK_TAB) return keys::kShiftTab;
  // SDL numbers F1 to F10 consecutively, so F3 gives 2 + 1 = 3.
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return keys::function(key.sym - SDLK_F1 + 1);
  const auto plain = kPlainKeys.find(key.sym);
  return plain == kPlainKeys.end() ? B_String() : plain->second;
}

std::optional<Event> keyEvent(const B_String& key) {
  return key.empty() ? std::nullopt : std::optional(Event{.key = key});
}

// Called on release, so a double click arrives as a click followed by a doubleClick. A third quick
// release counts 3 and is a plain click again.
std::optional<Event> clickEvent(const SDL_MouseButtonEvent& click, Point at) {
  if (click.button == SDL_BUTTON_RIGHT) return Event{.kind = Event::Kind::rightClick, .at = at};
  if (click.button != SDL_BUTTON_LEFT) return std::nullopt;
  return Event{.kind = click.clicks == 2 ? Event::Kind::doubleClick : Event::Kind::click, .at = at};
}

}  // namespace

struct Window::Display {
  Display() {
    // SDL would otherwise fall back to a driver that shows nothing. A driver whose display is not
    // named is not tried: the Wayland library would complain on its own before we could.
    const auto names = [](const char* variable) {
      // A variable that is set but empty counts as not set.
      const char* value = std::getenv(variable);
      return value != nullptr && *value != '\0';
    };
    std::string drivers;
    if (names("DISPLAY")) drivers = "x11";
    if (names("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) throw NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the drivers in the order listed, so X11 goes first where both displays are named.
    // The hint has to be set before SDL_Init, which picks the driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without this SDL would catch Ctrl+C and report it as SDL_QUIT instead of letting it end the
    // program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    require(SDL_Init(SDL_INIT_VIDEO) == 0);
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The scale in halves: 4 doubles the screen's size, 3 makes it one and a half times. The
    // product is taken before the division, as 3 / 2 alone would give 1.
    const int halves = desktop.h >= Canvas::kPixelHeight ? 4 : 3;
    window = SDL_CreateWindow("Z6Hi32U", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth * halves / 2, kScreenHeight * halves / 2,
                              SDL_WINDOW_RESIZABLE);
    require(window != nullptr);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    require(renderer != nullptr);
    // From here on SDL reports the mouse in the screen's own coordinates.
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                Canvas::kPixelWidth, Canvas::kPixelHeight);
    require(texture != nullptr);
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  // Destroying the renderer frees its texture, and SDL_Quit closes the window.
  ~Display() {
    SDL_DestroyRenderer(renderer);
    SDL_Quit();
  }

  // A constructor that throws never reaches its destructor, so SDL is shut down here. The message
  // is copied first, because SDL_Quit may discard it.
  static void require(bool succeeded) {
    if (succeeded) return;
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw NoDisplay(reason);
  }

  void show(const Canvas& canvas) const {
    SDL_UpdateTexture(texture, nullptr, canvas.pixels().data(),
                      Canvas::kPixelWidth * sizeof(std::uint32_t));
    // Clears the bars that remain beside the picture when the window's proportions differ from the
    // screen's.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

Window::Window() : display_(std::make_unique<Display>()) {}

// Defaulted here because the header only declares Display, and unique_ptr needs the complete type
// to delete it.
Window::~Window() = default;

std::optional<Event> Window::poll(const Canvas& canvas) {
  if (closed_) return Event{.key = keys::kAltF4};
  // A timeout or a mouse movement leaves the flag set, so the next poll does not draw again.
  if (!showsCanvas_) display_->show(canvas);
  showsCanvas_ = true;

  SDL_Event received;
  if (SDL_WaitEventTimeout(&received, kSleepMilliseconds) == 0) return std::nullopt;
  std::optional<Event> event;
  switch (received.type) {
    case SDL_QUIT:
      // This poll still returns nothing; Alt+F4 comes from the next one on, without asking SDL
      // again.
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      // The window may have been resized or uncovered, so the canvas is drawn again although it
      // has not changed.
      showsCanvas_ = false;
      break;
    case SDL_MOUSEMOTION:
      pointer_ = {received.motion.x, received.motion.y};
      break;
    case SDL_MOUSEBUTTONUP:
      pointer_ = {received.button.x, received.button.y};
      event = clickEvent(received.button, pointer_);
      break;
    case SDL_KEYDOWN:
      event = keyEvent(keyOf(received.key.keysym));
      break;
    case SDL_TEXTINPUT:
      // One text input gives at most one key event, made from what leftB(1) keeps.
      event = keyEvent(platform::fromUtf8(received.text.text).leftB(1));
      break;
    default:
      break;
  }
  // The caller may draw in answer to the event, so the next poll has to show the canvas again.
  if (event) showsCanvas_ = false;
  return event;
}

// Draws regardless of showsCanvas_, then blocks so that the picture can be seen; events wait in
// SDL's queue meanwhile.
void Window::flash(const Canvas& canvas) {
  display_->show(canvas);
  SDL_Delay(kFlashMilliseconds);
}

void Window::beep() { std::cerr << '\a' << std::flush; }

}  // namespace host
