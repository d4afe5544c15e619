// The desktop's pictures of the browser tests' scenario, for the tests to compare the canvases with:
// the same inputs through the same controls, on Qt's offscreen platform. Writes PNG files into the
// folder given:
//   info-page.png    Image3, the info page decoded from its JPEG, at the start
//   wave-step.png    PaintBox2 after "Zum Programm" and one step of ScrollBar2 to the right
//   wave-stored.png  the wave function's stored picture then, which "clipboard" copies
//   wave-l2.png      PaintBox2 after l = 2
//   radial.png       PaintBox3 after "Radiale Aufenthaltswahrscheinlichkeit"
//   orbital.png      PaintBox1 after "Orbitale zeigen", zoom 10, both axes and the info text
//   orbital-again.png  PaintBox1 after zoom 8, zoom 10 again, the info text off and on again
//   term-scheme.png  PaintBox4 of a window that opened kTermSchemeLink
// and the files the pictures' menus write on the desktop for "Werte speichern …":
//   wave-l2.csv      PaintBox2's values after l = 2
//   radial.csv       PaintBox3's values after "Radiale Aufenthaltswahrscheinlichkeit"
//
//   desktop_pictures FOLDER [DECIMAL-SEPARATOR]
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <optional>
#include <string>

#include "app/unit1.h"
#include "desktop_program.h"
#include "platform/rtl/format_settings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt/qt_pixels.h"

namespace {

bool Save(const ui::TPixels& picture, const std::string& folder, const char* name) {
  const std::string path = folder + "/" + name;
  if (ui::ToQImage(picture).save(QString::fromStdString(path), "PNG")) return true;
  std::fprintf(stderr, "desktop_pictures: cannot write %s\n", path.c_str());
  return false;
}

// Chooses the entry of the surface's menu as the user does, the save dialog answered with the
// folder's file `name`: what the desktop writes, through its own saving.
bool SaveFromMenu(ui::TPaintBox& surface, const char* caption, const std::string& folder, const char* name) {
  const std::string path = folder + "/" + name;
  ui::TPopupMenu& menu = surface.PopupMenu();
  if (menu.OnPopup) menu.OnPopup();
  for (const auto& item : menu.Items()) {
    if (item->Caption() != caption || !item->Enabled() || !item->OnClick) continue;
    bool failed = false;
    const ui::TDialogHooks previous = ui::SetDialogHooks(
        {[&path](const ui::TSaveDialogOptions&) { return std::optional<std::string>(path); },
         [&failed](const std::string& text) {
           std::fprintf(stderr, "desktop_pictures: %s\n", text.c_str());
           failed = true;
         },
         {}});
    item->OnClick();
    ui::SetDialogHooks(previous);
    return !failed;
  }
  std::fprintf(stderr, "desktop_pictures: no enabled entry \"%s\" for %s\n", caption, path.c_str());
  return false;
}

}  // namespace

// A student's term scheme as a link: 1s, 2s and 2p to the last decimal, 3p and 4f to 0,001 eV and 5g
// to 0,1 eV (a band), with the lines between them. The browser test opens the same link.
constexpr char kTermSchemeLink[] =
    "#e=34-3-69-58&l=1&ansicht=termschema&terme=1s136109843-1.2s34036958-1.2p34036961-1.3p15130000-10000."
    "3d15125569-1.4f8510000-10000.5g6000000-1000000";

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const OwnSavedWork savedWork;
  QApplication application(argc, argv);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: desktop_pictures FOLDER [DECIMAL-SEPARATOR]\n");
    return 2;
  }
  const std::string folder = argv[1];
  rtl::FormatSettings().DecimalSeparator = argc == 3 ? argv[2][0] : ',';
  rtl::SetCatalogFolder(VELMORAT_CATALOG_FOLDER);  // the site's languages, German chosen
  rtl::ChooseLanguage("de");
  TForm1 form;
  bool written = Save(form.Image3->Picture(), folder, "info-page.png");
  form.Button7->Click();  // "Zum Programm"
  form.ScrollBar2->SetPosition(form.ScrollBar2->Position() + 1);
  written &= Save(form.PaintBox2->Picture(), folder, "wave-step.png");
  written &= Save(form.WaveImage->Image(), folder, "wave-stored.png");
  form.RadioButton9->SetChecked(true);  // l = 2
  written &= Save(form.PaintBox2->Picture(), folder, "wave-l2.png");
  written &= SaveFromMenu(*form.PaintBox2, "Werte speichern …", folder, "wave-l2.csv");
  form.Button5->Click();  // the radial distribution
  written &= Save(form.PaintBox3->Picture(), folder, "radial.png");
  written &= SaveFromMenu(*form.PaintBox3, "Werte speichern …", folder, "radial.csv");
  form.Button3->Click();  // "Orbitale zeigen"
  form.RadioButton1->SetChecked(true);  // zoom 10
  form.CheckBox1->SetChecked(true);
  form.CheckBox2->SetChecked(true);
  form.CheckBox3->SetChecked(true);
  written &= Save(form.PaintBox1->Picture(), folder, "orbital.png");
  form.RadioButton2->SetChecked(true);  // zoom 8
  form.RadioButton1->SetChecked(true);
  form.CheckBox3->SetChecked(false);
  form.CheckBox3->SetChecked(true);
  written &= Save(form.PaintBox1->Picture(), folder, "orbital-again.png");
  TForm1 terms;
  terms.OpenLink(kTermSchemeLink);
  written &= Save(terms.PaintBox4->Picture(), folder, "term-scheme.png");
  return written ? 0 : 1;
}
