// The desktop's window opened with a link, for the browser tests of links: reads one link (or its
// fragment) a line from standard input, opens it in a fresh window (Qt offscreen) as the program
// opens the link it is started with, and answers with one line of five fields, split by tabs:
//   the fragment the window shows for the state it reached (empty while the info page shows),
//   the notice it gave (empty when none), and the pictures of PaintBox2, PaintBox3 and PaintBox1
//   as base64 PNGs.
//
//   desktop_links [DECIMAL-SEPARATOR]
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/link/state_link.h"
#include "app/unit1.h"
#include "platform/rtl/format_settings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt/qt_pixels.h"

namespace {

std::string PngBase64(const ui::TPixels& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ui::ToQImage(picture).save(&buffer, "PNG");
  return bytes.toBase64().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc > 2) {
    std::fprintf(stderr, "usage: desktop_links [DECIMAL-SEPARATOR]\n");
    return 2;
  }
  rtl::FormatSettings().DecimalSeparator = argc == 2 ? argv[1][0] : ',';
  std::string notice;
  ui::TDialogHooks hooks;
  hooks.ShowErrorMessage = [&notice](const std::string& text) { notice = text; };
  ui::SetDialogHooks(hooks);
  std::string line;
  while (std::getline(std::cin, line)) {
    notice.clear();
    TForm1 form;
    form.FormActivate();
    form.OpenLink(line);
    const std::string fragment = form.Panel6->Visible() ? "" : state_link::WriteFragment(form.LinkState());
    std::cout << fragment << '\t' << notice << '\t' << PngBase64(form.PaintBox2->Picture()) << '\t'
              << PngBase64(form.PaintBox3->Picture()) << '\t' << PngBase64(form.PaintBox1->Picture())
              << std::endl;
  }
  return 0;
}
