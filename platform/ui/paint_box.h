#pragma once

#include <functional>
#include <vector>

#include "canvas.h"
#include "control.h"
#include "font.h"
#include "image.h"
#include "keys.h"
#include "pixels.h"
#include "popup_menu.h"
#include "shape.h"

namespace ui {

// A drawing surface. It keeps its picture in an image of its own size, which the widget shows
// whenever the window system asks, so covering the window loses nothing. Refresh clears the
// picture to what lies beneath and on top of the surface: the background shape and the
// visible pictures lying on it.
class TPaintBox : public TControl {
 public:
  TPaintBox(TControl* parent, int left, int top, int width, int height);

  // The shape the surface lies on (its Bounds in the parent's coordinates).
  void SetBackground(const TShape& shape);
  const TShape& Background() const { return background_; }
  // A picture lying on the surface, in front of those added before.
  void AddPictureOnTop(TImage& image);
  // The colour of the parent, which Refresh gives the brush.
  void SetParentColor(TColor color);
  // The surface's own font, which Refresh gives the canvas.
  void SetSurfaceFont(const TFont& font);

  // Clears the picture to its background and resets the canvas's font and brush; the pen stays.
  void Refresh();

  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }
  const TPixels& Picture() const { return picture_; }

  // Pointer moves over the surface, in its pixels; not over a visible picture lying on it,
  // unless a mouse button is held (then anywhere, also outside the surface).
  std::function<void(int x, int y)> OnMouseMove;
  // A key pressed while the surface has the keyboard focus (it takes it only when made a tab
  // stop); true when handled, else the key goes on to the panel it lies in.
  std::function<bool(TKey key, TShiftState shift)> OnKeyDown;

  // The menu a right click on the surface opens at the pointer; none while it has no entries.
  // A panel opens it by the keyboard too (TPanel::SetMenuSurface).
  TPopupMenu& PopupMenu() { return popupMenu_; }

 private:
  class Peer;  // the platform's surface, which shows the picture
  Peer& peer_;
  friend void FlushRepaints();  // a platform that shows changed pictures later, all at once
  void PaintBackground();
  // Shows the picture anew when the window system next paints.
  void Repaint();
  void FillRect(const TRect& rect, TColor color);
  // Where a picture lying on the surface stands, in the surface's pixels.
  TRect PlaceOf(const TImage& image) const;
  // Whether the pointer at (x, y) of the surface is over a visible picture lying on it.
  bool OverPicture(int x, int y) const;

  TPixels picture_;
  TCanvas canvas_;
  TShape background_;
  bool hasBackground_ = false;
  std::vector<TImage*> picturesOnTop_;
  TColor parentColor_ = clWhite;
  TFont surfaceFont_;
  TPopupMenu popupMenu_{*this};
};

}  // namespace ui
