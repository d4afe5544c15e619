#pragma once

#include <memory>

#include "platform/ui/bitmap.h"
#include "platform/ui/image.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"
#include "plots/distribution_views.h"
#include "plots/plot_rects.h"
#include "plots/plot_surface.h"
#include "plots/wave_view.h"

// The panel colour and the font every plot surface gets back from Refresh, as in the window.
inline constexpr ui::TColor kPanelColor = ui::RGB(64, 64, 64);
inline ui::TFont SurfaceFont() { return {"MS Sans Serif", -13, true, ui::clBlack}; }

// A one-coloured picture standing in for a heading.
inline ui::TPixels FlatPicture(int width, int height, ui::TColor colour) {
  return ui::TPixels(width, height, ui::ToPixel(colour));
}

// The wave-function surface with a heading picture at (64, 8) and its image.
struct WaveSurfaces {
  ui::TPanel panel{nullptr, 0, 0, 1008, 310, kPanelColor};
  ui::TPaintBox* PaintBox2 = plots::NewPlotSurface(panel, SurfaceFont());
  ui::TImage* Image1 = new ui::TImage(&panel, 64, 8, 191, 23);
  ui::TBitmap WaveImage{plots::kPlotWidth, plots::kPlotHeight};
  solver::RepeatedRun lastRun;
  plots::WaveView view{*PaintBox2, WaveImage, lastRun};

  WaveSurfaces() {
    Image1->SetPicture(FlatPicture(191, 23, ui::RGB(200, 200, 255)));
    PaintBox2->AddPictureOnTop(*Image1);
  }
};

// The distribution surface with its two heading pictures and its image.
struct DistributionSurfaces {
  ui::TPanel panel{nullptr, 0, 0, 1008, 310, kPanelColor};
  ui::TPaintBox* PaintBox3 = plots::NewPlotSurface(panel, SurfaceFont());
  ui::TImage* Image2 = new ui::TImage(&panel, 64, 4, 302, 31);
  ui::TImage* Image4 = new ui::TImage(&panel, 72, 4, 454, 32);
  ui::TBitmap DistributionImage{plots::kPlotWidth, plots::kPlotHeight};
  plots::DistributionView view{*PaintBox3, *Image2, *Image4, DistributionImage};

  DistributionSurfaces() {
    Image2->SetPicture(FlatPicture(302, 31, ui::RGB(200, 255, 200)));
    Image4->SetPicture(FlatPicture(454, 32, ui::RGB(255, 200, 200)));
    PaintBox3->AddPictureOnTop(*Image2);
    PaintBox3->AddPictureOnTop(*Image4);
    Image2->SetVisible(false);
    Image4->SetVisible(false);
  }
};
