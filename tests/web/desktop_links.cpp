// The desktop's window opened with a link, for the browser tests of links: reads one link (or its
// fragment) a line from standard input, opens it in a fresh window (Qt offscreen) as the program
// opens the link it is started with, and answers with one line of five fields, split by tabs:
//   the fragment the window shows for the state it reached (empty while the info page shows),
//   the notice it gave (empty when none), and the pictures of PaintBox2, PaintBox3 and PaintBox1
//   as base64 PNGs.
//
//   desktop_links [DECIMAL-SEPARATOR]
#include <QApplication>
#include <iostream>
#include <string>

#include "app/link/state_link.h"
#include "app/unit1.h"
#include "desktop_program.h"
#include "platform/ui/dialogs.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const OwnSavedWork savedWork;
  QApplication application(argc, argv);
  if (!TakeDecimalSeparator(argc, argv, "desktop_links")) return 2;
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
