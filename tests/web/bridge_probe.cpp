// A small program that works the DOM bridge (platform/ui/web/dom_bridge.h) for the browser tests
// of tests/web/bridge.test.mjs. It creates one element of each kind under the real program's
// names and answers events the way the program will: it sets the slider, the check box and the
// radio button itself, copies a picture to the clipboard and shows a German notice when that is
// refused. A right click on ScrollBox1 opens its menu there: four entries, the first and third
// disabled; the entry chosen comes back as an event of the host.
//
// Everything it learns goes to standard output, one line each, which the page prints to the
// console:
//   decimal C                        the browser's decimal separator
//   picture NAME W H CHECKSUM        a picture as vd_picture_pixels gave it (FNV-1a of its R, G, B)
//   picture NAME missing             vd_picture_size said 0; the element shows white instead
//   event NAME TYPE A B C            every event but pointer moves without a button held
//   text NAME TEXT                   an edit's text after VD_EV_TEXT_CHANGED
//   focused NAME                     vd_focused() after a focus event
//   clipboard A                      the clipboard's answer
// The key "p" on Button9 hands PaintBox2 pictures that are not whole, which the bridge must refuse.
//   ready                            all elements exist
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <emscripten.h>

#include "platform/ui/web/dom_bridge.h"

namespace {

enum Handle {
  kPanel3 = 1, kButton7, kLabel1, kLabel2, kEdit1, kMemo1, kScrollBar2, kRadioButton1, kCheckBox1,
  kSpeedButton1, kButton9, kPaintBox2, kImage1, kShape1, kScrollBox1, kLabel9, kButton8, kLabel3,
  kHandleEnd
};

const char* names[kHandleEnd] = {
  "", "Panel3", "Button7", "Label1", "Label2", "Edit1", "Memo1", "ScrollBar2", "RadioButton1",
  "CheckBox1", "SpeedButton1", "Button9", "PaintBox2", "Image1", "Shape1", "ScrollBox1", "Label9",
  "Button8", "Label3",
};

// The probe's menu: its number for the bridge and its entries.
constexpr int kMenu = 1;
const char* const menuCaptions[] = {"Bild kopieren", "Bild speichern …", "Werte speichern …", "Schließen"};
const int menuEnabled[] = {0, 1, 0, 1};
constexpr int kScrollBoxLeft = 730;
constexpr int kScrollBoxTop = 8;

const char* NameOf(int handle) {
  return handle > 0 && handle < kHandleEnd ? names[handle] : "host";
}

constexpr int kPaintWidth = 840;
constexpr int kPaintHeight = 310;
constexpr int kScrollMin = 0;
constexpr int kScrollMax = 20;
constexpr int kArrowWidth = 16;  // the slider's arrow buttons, as the bridge lays them out
constexpr int kScrollBarWidth = 249;

// Pictures as the bridge passes them: the bytes R, G, B, A of each pixel, row after row.
using Bytes = std::vector<std::uint8_t>;

Bytes paintPixels;
int scrollPosition = 10;
bool gridChecked = false;

// Every byte value in each channel: red runs with x, green with y, blue with both.
void PutPatternPixel(Bytes& pixels, int width, int x, int y) {
  std::uint8_t* pixel = pixels.data() + (std::size_t(y) * width + x) * 4;
  pixel[0] = std::uint8_t(x & 255);
  pixel[1] = std::uint8_t(y & 255);
  pixel[2] = std::uint8_t((x * 3 + y * 5) & 255);
  pixel[3] = 255;
}

std::uint32_t Checksum(const Bytes& pixels) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
      hash = (hash ^ pixels[i + channel]) * 16777619u;
    }
  }
  return hash;
}

// A picture handed to the page whole, in one piece.
void HandOver(const Bytes& pixels, int width, int height) {
  vd_pixels_begin(width, height);
  vd_pixels_add(pixels.data(), width * height);
}

void Create(int handle, int parent, int kind, int left, int top, int width, int height) {
  vd_create(handle, parent, kind, names[handle], left, top, width, height);
}

// A picture of the page, or white of the given size when it is missing.
Bytes Picture(const char* name, int& width, int& height, int fallbackWidth,
                                   int fallbackHeight) {
  if (vd_picture_size(name, &width, &height) == 0) {
    std::printf("picture %s missing\n", name);
    width = fallbackWidth;
    height = fallbackHeight;
    return Bytes(std::size_t(width) * height * 4, 255);
  }
  Bytes pixels(std::size_t(width) * height * 4);
  vd_picture_pixels(name, pixels.data());
  std::printf("picture %s %d %d %08x\n", name, width, height, unsigned(Checksum(pixels)));
  return pixels;
}

void SetScrollPosition(int position) {
  if (position < kScrollMin) position = kScrollMin;
  if (position > kScrollMax) position = kScrollMax;
  scrollPosition = position;
  vd_set_range(kScrollBar2, kScrollMin, kScrollMax, scrollPosition);
}

// The slider's keys, as the desktop's: Left, Up and Page Up towards Min, Home and End to the ends.
bool ScrollBarKey(int key) {
  switch (key) {
    case VD_KEY_LEFT: case VD_KEY_UP: case VD_KEY_PAGE_UP: SetScrollPosition(scrollPosition - 1); return true;
    case VD_KEY_RIGHT: case VD_KEY_DOWN: case VD_KEY_PAGE_DOWN: SetScrollPosition(scrollPosition + 1); return true;
    case VD_KEY_HOME: SetScrollPosition(kScrollMin); return true;
    case VD_KEY_END: SetScrollPosition(kScrollMax); return true;
    default: return false;
  }
}

void ScrollBarClick(int x) {
  if (x < kArrowWidth) {
    SetScrollPosition(scrollPosition - 1);
  } else if (x >= kScrollBarWidth - kArrowWidth) {
    SetScrollPosition(scrollPosition + 1);
  }
}

// Calls with a handle nothing has: the bridge ignores them with one console line.
void UnknownHandleCalls() {
  vd_set_text(99, "nichts");
  vd_set_visible(99, 0);
  vd_focus(99);
  vd_set_range(99, 0, 1, 0);
}

// A picture never begun, then one begun with 2 × 2 pixels of which only one arrives.
void PartialPictures() {
  vd_put_pixels(kPaintBox2);
  const Bytes black(4, 0);
  vd_pixels_begin(2, 2);
  vd_pixels_add(black.data(), 1);
  vd_put_pixels(kPaintBox2);
}

void PrintText(int handle) {
  char* text = vd_text(handle);
  std::printf("text %s %s\n", NameOf(handle), text ? text : "(null)");
  std::free(text);
}

int Handled(int handle, int type, int a, int b, int c) {
  switch (type) {
    case VD_EV_KEY_DOWN:
      if (handle == kScrollBar2 && c == 0) return ScrollBarKey(a);
      if (handle == kButton9 && a == 'p' && c == 1) {
        PartialPictures();
        return 1;
      }
      return handle == kButton7 && a == VD_KEY_TAB && c == 0;
    case VD_EV_CLICK:
      switch (handle) {
        case kScrollBar2: ScrollBarClick(a); return 1;
        case kCheckBox1: gridChecked = !gridChecked; vd_set_checked(kCheckBox1, gridChecked); return 1;
        case kRadioButton1: vd_set_checked(kRadioButton1, 1); return 1;
        case kSpeedButton1: HandOver(paintPixels, kPaintWidth, kPaintHeight); vd_copy_png(); return 1;
        case kButton9: UnknownHandleCalls(); return 1;
        default: return 0;
      }
    case VD_EV_THUMB_DRAG:
      SetScrollPosition(a);
      return 1;
    case VD_EV_WHEEL:
      if (handle != kScrollBar2) return 0;
      SetScrollPosition(scrollPosition - a);
      return 1;
    case VD_EV_CONTEXT_MENU:
      if (handle == kScrollBox1) {
        vd_menu_popup(kMenu, kScrollBoxLeft + a, kScrollBoxTop + b, menuCaptions, menuEnabled, 4);
        return 1;
      }
      return handle == kPaintBox2;
    case VD_EV_MENU_CHOICE:
      return 1;
    case VD_EV_TEXT_CHANGED:
      PrintText(handle);
      return 1;
    case VD_EV_FOCUS_IN:
      std::printf("focused %s\n", NameOf(vd_focused()));
      return 0;
    case VD_EV_CLIPBOARD:
      std::printf("clipboard %d\n", a);
      if (a == 0) vd_show_message("Das Bild konnte nicht in die Zwischenablage kopiert werden.");
      return 1;
    default:
      return 0;
  }
}

void CreateControls() {
  Create(kPanel3, 0, VD_PANEL, 8, 8, 480, 200);
  Create(kButton7, kPanel3, VD_BUTTON, 16, 12, 105, 57);
  vd_set_text(kButton7, "Zum Programm");
  vd_set_accessible(kButton7, "button", "Zum Programm", "Wechselt von der Einführung zum Programm");
  Create(kLabel1, kPanel3, VD_LABEL, 140, 16, 120, 16);
  vd_set_text(kLabel1, "Energie E =");
  vd_set_font(kLabel1, "MS Sans Serif", 13, 1, 0x000080);
  Create(kLabel2, kPanel3, VD_LABEL, 140, 70, 120, 16);
  vd_set_text(kLabel2, "<img src=x onerror=alert(1)> Ψ(r)");
  Create(kEdit1, kPanel3, VD_EDIT, 140, 40, 121, 21);
  vd_set_text(kEdit1, "-13,6");
  Create(kMemo1, kPanel3, VD_MEMO, 280, 12, 185, 80);
  vd_set_text(kMemo1, "Zeile 1\nZeile 2");
  vd_set_tab_stop(kMemo1, 0);
  Create(kScrollBar2, kPanel3, VD_SCROLL_BAR, 16, 100, kScrollBarWidth, 12);
  vd_set_accessible(kScrollBar2, "slider", "Energie", "Stellt die Energie in Schritten ein");
  SetScrollPosition(10);
  Create(kRadioButton1, kPanel3, VD_RADIO, 16, 130, 150, 17);
  vd_set_text(kRadioButton1, "l = 0");
  Create(kCheckBox1, kPanel3, VD_CHECK, 180, 130, 150, 17);
  vd_set_text(kCheckBox1, "Gitter");
  Create(kSpeedButton1, kPanel3, VD_SPEED_BUTTON, 280, 110, 170, 40);
  vd_set_accessible(kSpeedButton1, "button", "Bild kopieren", "");
  Create(kButton9, kPanel3, VD_BUTTON, 340, 160, 130, 30);
  vd_set_text(kButton9, "Ungültige Aufrufe");

  Create(kPaintBox2, 0, VD_CANVAS, 8, 320, kPaintWidth, kPaintHeight);
  vd_set_accessible(kPaintBox2, "img", "Wellenfunktion", "Der Verlauf von Ψ(r) über dem Radius");
  vd_set_cursor(kPaintBox2, 1);
  Create(kImage1, 0, VD_IMAGE, 500, 8, 150, 30);
  Create(kShape1, 0, VD_SHAPE, 660, 8, 60, 40);
  vd_set_color(kShape1, 0xFFFF00);
  vd_set_border_color(kShape1, 0xFF0000);
  Create(kScrollBox1, 0, VD_SCROLL_BOX, kScrollBoxLeft, kScrollBoxTop, 270, 300);
  vd_set_content_height(kScrollBox1, 956);
  Create(kLabel9, kScrollBox1, VD_LABEL, 8, 900, 200, 16);
  vd_set_text(kLabel9, "Ende der Einführung");

  // A disabled button takes no input; a hidden label is not shown.
  Create(kButton8, 0, VD_BUTTON, 8, 640, 105, 41);
  vd_set_text(kButton8, "Weiter");
  vd_set_enabled(kButton8, 0);
  Create(kLabel3, 0, VD_LABEL, 130, 650, 120, 16);
  vd_set_text(kLabel3, "verborgen");
  vd_set_visible(kLabel3, 0);
}

void ShowPictures() {
  int width = 0, height = 0;
  Bytes picture = Picture("image1.png", width, height, 150, 30);
  HandOver(picture, width, height);
  vd_put_pixels(kImage1);
  Bytes glyph = Picture("radial_glyph.png", width, height, 16, 16);
  HandOver(glyph, width, height);
  vd_put_pixels(kSpeedButton1);

  paintPixels.resize(std::size_t(kPaintWidth) * kPaintHeight * 4);
  for (int y = 0; y < kPaintHeight; ++y) {
    for (int x = 0; x < kPaintWidth; ++x) PutPatternPixel(paintPixels, kPaintWidth, x, y);
  }
  HandOver(paintPixels, kPaintWidth, kPaintHeight);
  vd_put_pixels(kPaintBox2);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int velmorat_dom_event(int handle, int type, int a, int b, int c) {
  if (!(type == VD_EV_MOUSE_MOVE && c == 0)) {
    std::printf("event %s %d %d %d %d\n", NameOf(handle), type, a, b, c);
  }
  return Handled(handle, type, a, b, c);
}

int main() {
  std::printf("decimal %c\n", vd_decimal_separator());
  // The program's window: 1017×713, grey, its controls in bold 13-pixel "MS Sans Serif".
  vd_set_host(1017, 713, 0x646464, "MS Sans Serif", 13, 1, 0x000000);
  CreateControls();
  ShowPictures();
  std::printf("ready\n");
  return 0;
}
