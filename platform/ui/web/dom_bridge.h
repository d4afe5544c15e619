#pragma once

// The browser's side of the web backend of platform/ui: the calls into the page's DOM, implemented
// in JavaScript (dom_bridge.js, an Emscripten library), and the one entry through which the page
// hands its events back to the program. Every control is an element of the host <div> with the
// control's name as its id, placed absolutely in the host's unscaled pixels; handles are small
// positive integers chosen by the program, 0 means the host itself.
//
// The JavaScript side is the Emscripten libraries beside this header (dom_bridge*.js). A program
// links the CMake target dom_bridge, which gives them all with the module's settings, and defines
// velmorat_dom_event with EMSCRIPTEN_KEEPALIVE; tests/web/bridge_probe.cpp is the smallest one.
// The slider's geometry is described in dom_bridge_scroll_bar.js.
//
// Besides the controls the page offers the program: its address, whose fragment the program keeps
// at its state (vd_page_address, vd_show_fragment); text and PNG pictures on the clipboard
// (vd_copy_text, vd_copy_png); a QR code over the whole page (vd_show_qr_code); answers of the
// program's own in later tasks (vd_request_soon), popup menus, downloads, notices and idle work.

#include <cstdint>

extern "C" {

// The kinds of element. The numbers of every enum here reach the JavaScript side as VdNumbers
// (dom_bridge_numbers.js, which the build writes from this header), without the prefix VD_.
enum VdKind {
  VD_PANEL = 1,        // <div>, raised 1-pixel bevel
  VD_BUTTON = 2,       // <button>
  VD_LABEL = 3,        // <div>, text
  VD_EDIT = 4,         // <input type="text">
  VD_MEMO = 5,         // <textarea readonly>
  VD_SCROLL_BAR = 6,   // horizontal slider: <div role="slider"> with arrows, trough and thumb
  VD_RADIO = 7,        // <label> with <input type="radio"> (the program keeps the group)
  VD_CHECK = 8,        // <label> with <input type="checkbox">
  VD_CANVAS = 9,       // <canvas> whose backing store is width × height
  VD_IMAGE = 10,       // <canvas> showing a picture unscaled from its top-left corner, clipped
  VD_SHAPE = 11,       // <div>, filled rectangle with a 1-pixel border
  VD_SCROLL_BOX = 12,  // <div> that scrolls its content vertically
  VD_SPEED_BUTTON = 13 // <button> showing a picture (its glyph), no caption
};

// The slider's geometry as the page draws it (dom_bridge_scroll_bar.js) and the program hit-tests
// it: arrows as wide as the bar is high, at most VD_SCROLL_ARROW; the thumb its share of the
// trough, at least VD_SCROLL_THUMB_MIN.
enum VdScrollBarGeometry { VD_SCROLL_ARROW = 16, VD_SCROLL_THUMB_MIN = 8 };

void vd_create(int handle, int parent, int kind, const char* name, int left, int top, int width, int height);
void vd_set_name(int handle, const char* name);  // the element's id
void vd_destroy(int handle);                      // the element goes, with everything in it
void vd_set_visible(int handle, int visible);
void vd_set_enabled(int handle, int enabled);
void vd_set_text(int handle, const char* utf8);  // caption, label text, edit or memo content
void vd_set_font(int handle, const char* face, int pixelHeight, int bold, std::uint32_t rgb);  // rgb 0xRRGGBB
void vd_set_color(int handle, std::uint32_t rgb);      // background
void vd_set_border_color(int handle, std::uint32_t rgb);  // shapes
void vd_set_checked(int handle, int checked);
void vd_set_read_only(int handle, int readOnly);  // edits
void vd_set_scrolling(int handle, int scrolling);  // memos: scroll where the lines need room
void vd_set_word_wrap(int handle, int wrap);       // labels of a given size: words wrap at its width
void vd_set_range(int handle, int min, int max, int position);  // scroll bar
void vd_set_cursor(int handle, int cross);
// Tells screen readers `utf8` through the page's polite live region, once no newer text has come
// for half a second (ui::Announce).
void vd_announce(const char* utf8);
// Plays `count` mono samples at `sampleRate` once, cutting off the sound still playing (ui::PlaySound).
void vd_play_sound(const float* samples, int count, int sampleRate);
void vd_set_tab_stop(int handle, int tabStop);
void vd_set_accessible(int handle, const char* role, const char* name, const char* description);
void vd_set_content_height(int handle, int height);  // scroll box: height of what it scrolls
// An element that an opaque one in front of it hides whole: the page does not draw it (nor does
// a screen reader read it), though it stays shown for the program.
void vd_set_covered(int handle, int covered);
void vd_focus(int handle);
int vd_focused(void);  // handle of the element with the keyboard focus, 0 when none of ours
// Pixels pass as a canvas holds them: the bytes R, G, B, A of each pixel, row after row
// (canvas_pixels.h turns the program's pictures into them and back). A picture for the page is
// handed over in pieces: vd_pixels_begin, then vd_pixels_add with `count` pixels at a time until
// all width × height are there; the next call that takes a picture takes that one.
void vd_pixels_begin(int width, int height);
void vd_pixels_add(const std::uint8_t* rgba, int count);
// The picture into the canvas's backing store (or an image's picture).
void vd_put_pixels(int handle);
// Pictures the page has decoded before the program starts (data/pictures/<name>), exact bytes:
// vd_picture_size gives 0 when the picture is missing or damaged.
int vd_picture_size(const char* name, int* width, int* height);
void vd_picture_pixels(const char* name, std::uint8_t* rgba);  // width × height × 4 bytes
// The clipboard: a PNG of the pixels through navigator.clipboard.write. The answer comes later as
// the event VD_EV_CLIPBOARD with a = 1 (written) or 0 (refused: no permission, no secure context)
// and b = VD_CLIPBOARD_PICTURE.
void vd_copy_png(void);
// Text (UTF-8) on the clipboard through navigator.clipboard.writeText; its answer comes as
// vd_copy_png's, with b = VD_CLIPBOARD_TEXT.
void vd_copy_text(const char* utf8);
enum VdClipboardContent { VD_CLIPBOARD_PICTURE = 0, VD_CLIPBOARD_TEXT = 1 };
// The decimal separator of the language the page chose (its browser's own variant of it where
// the browser asks for one, "de-CH"): ',' or '.'.
int vd_decimal_separator(void);
// The languages (dom_bridge_language.js): the code of the language the page chose for the words
// ("de", "en", …; freed by the caller with free()), and the catalogs the page fetched, written to
// <folder>/<code>/LC_MESSAGES/velmorat.mo in the module's file system.
char* vd_page_language(void);
void vd_install_catalogs(const char* folder);
// The page loads the pictures with words of the language `code` (German's where it has none of its
// own) into the pictures vd_picture_pixels reads, says the page's own texts in it, and then sends
// the event VD_EV_LANGUAGE_READY, later and never inside this call.
void vd_prepare_language(const char* code);
// Popup menus, one showing at a time, over the page (not clipped by the host): menu number `menu`
// (a positive number the program chooses) with `count` entries, captions[i] in UTF-8 and enabled[i]
// 1 or 0 (a disabled entry is greyed and cannot be chosen). Its top-left corner lies at (x, y) of
// the host's unscaled pixels, moved inside the browser's window at its edges, and it is scaled as
// the host is; its first enabled entry takes the keyboard focus. A menu showing already closes
// first. It closes when an entry is chosen (the event VD_EV_MENU_CHOICE follows), on Esc or Tab
// and on a click or tap elsewhere; the keyboard focus then returns to where it was.
void vd_menu_popup(int menu, int x, int y, const char* const* captions, const int* enabled, int count);
int vd_menu_showing(int menu);  // 1 while that menu shows
void vd_menu_close(int menu);   // closes it if it shows, the focus back where it was
// Downloads: the browser saves a file under the name given, where its user keeps downloads. The
// answer comes at once: the download started, or why not.
enum VdDownload {
  VD_DOWNLOAD_STARTED = 0,
  VD_DOWNLOAD_NOT_ENCODED = 1,  // the browser made no PNG of the pixels
  VD_DOWNLOAD_REFUSED = 2       // the browser offers no download (or the arguments were wrong)
};
// A PNG of the picture, made as vd_copy_png makes it.
int vd_download_png(const char* name);
// The bytes as they are.
int vd_download_bytes(const char* bytes, int size, const char* name);
// The host (the window's client area): its size, background 0xRRGGBB and the font its controls
// take unless they have their own (face, character height in pixels, bold, text colour 0xRRGGBB).
void vd_set_host(int width, int height, std::uint32_t background, const char* face, int pixelHeight, int bold,
                 std::uint32_t rgb);
void vd_show_message(const char* utf8);  // a short German notice over the page, gone after a few s
// The page's address as the browser shows it (location.href, its fragment included); the caller
// frees it with free().
char* vd_page_address(void);
// The address shows the fragment `utf8` (the text after '#'; an empty one: no '#' at all), through
// history.replaceState with the history's state kept: no new entry in the browser's history, no
// hashchange, no reload. The address is written after the answer, a tenth of a second later and at
// most twice a second (a slider dragged), always ending at the last fragment given; not when the
// address was changed from outside while the write waited.
void vd_show_fragment(const char* utf8);
// The text (a link, UTF-8) as a QR code over the whole browser window, white, above everything, with
// the text written beneath; Esc, a click or a tap closes it, and the keyboard focus returns. The
// page loads its QR encoder (lib/qrcode.js) the first time; when it cannot, the notice
// `notLoaded` says so. `name` is the overlay's accessible name.
void vd_show_qr_code(const char* utf8, const char* name, const char* notLoaded);
// The student's work in the site's storage (dom_bridge_storage.js): the text kept under `name`
// (freed by the caller with free(); null when none or the storage is refused), keeping a text (1:
// kept, 0: refused or full, the text before unchanged), and moving a text aside to a name of its
// own (that name, freed by the caller; null when it could not).
char* vd_saved_work_read(const char* name);
int vd_saved_work_write(const char* name, const char* utf8);
char* vd_saved_work_set_aside(const char* name);
// A question the user answers with OK (1) or Cancel (0), the browser's own.
int vd_ask_question(const char* utf8);
void vd_program_ended(void);             // moduleArgs.onProgramEnded()
void vd_console_error(const char* utf8); // one line in the console
// The program has idle work: the page calls the program's export
//   int velmorat_idle(void);
// between its events, one slice per task, while it answers 1 (more to do) and no answer is under
// way. An answer that pauses (emscripten_sleep, under Asyncify) is waited for: events arriving
// meanwhile are handed over once it is done.
void vd_request_idle(void);
// The program has an answer of its own to give soon (ui::RunSoon): the page calls its export
//   int velmorat_soon(void);
// in a later task, once, as it hands over an event: after the answer under way and the events
// waiting for it, and waited for when it pauses. The host is aria-busy from this call until the
// answer is done. The program calls this again while it has more such answers.
void vd_request_soon(void);

// Events from the page. The program exports
//   int velmorat_dom_event(int handle, int type, int a, int b, int c);
// and the bridge calls it for each event of an element of ours; a result of 1 means handled, and
// the bridge then calls preventDefault() (so Tab, Space, arrows and the context menu do only what
// the program does). Coordinates are in the element's own unscaled pixels (the page's
// moduleArgs.velmoratScale() taken out).
enum VdEvent {
  VD_EV_CLICK = 1,       // a = x, b = y (a tap counts as a click)
  VD_EV_KEY_DOWN = 2,    // a = key (VdKey or the character code of a printable key), b = modifiers,
                         // c = 1 when a is a character code, 0 when a VdKey ('%' and Left are both 37)
  VD_EV_MOUSE_MOVE = 3,  // a = x, b = y, c = buttons held (bit 0 left)
  VD_EV_MOUSE_DOWN = 4,  // a = x, b = y, c = button (0 left, 2 right)
  VD_EV_MOUSE_UP = 5,    // a = x, b = y, c = button
  VD_EV_WHEEL = 6,       // a = notches (positive away from the user)
  VD_EV_FOCUS_IN = 7,
  VD_EV_TEXT_CHANGED = 8,    // edit: the new text is read with vd_text(handle)
  VD_EV_CONTEXT_MENU = 9,    // a = x, b = y
  VD_EV_CLIPBOARD = 10,      // handle 0; a = 1 written, 0 refused; b = what (VdClipboardContent)
  VD_EV_THUMB_DRAG = 11,     // scroll bar: a = position under the dragged thumb (touch and mouse)
  VD_EV_MENU_CHOICE = 12,    // handle 0; a = menu, b = the entry chosen (0 the first), once it closed
  VD_EV_LANGUAGE_READY = 13  // handle 0; the language of vd_prepare_language is ready
};
enum VdKey {
  VD_KEY_TAB = 9, VD_KEY_ENTER = 13, VD_KEY_ESCAPE = 27, VD_KEY_SPACE = 32,
  VD_KEY_PAGE_UP = 33, VD_KEY_PAGE_DOWN = 34, VD_KEY_END = 35, VD_KEY_HOME = 36,
  VD_KEY_LEFT = 37, VD_KEY_UP = 38, VD_KEY_RIGHT = 39, VD_KEY_DOWN = 40,
  VD_KEY_MENU = 93, VD_KEY_F10 = 121
};
enum VdModifier { VD_MOD_SHIFT = 1, VD_MOD_CTRL = 2, VD_MOD_ALT = 4 };
// The text of an edit as the user left it; the caller frees it with free().
char* vd_text(int handle);

}  // extern "C"
