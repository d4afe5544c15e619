// The desktop's answer for any state of the energy setting, for the browser tests' random use of
// the program: reads one state a line from standard input,
//   P2 P3 P4 P5 L UNIT [LANGUAGE]
//                           the four sliders' positions, l (0 … 4), UNIT 0 for nm or 1 for a0, and
//                           the language of the words ("de" when none is given)
// sets it through the window's own controls (Qt offscreen, the coarse slider first, as a user
// would), and answers with one line: Edit1's text, a tab, and PaintBox2's picture as a base64 PNG.
// A line that is no state gets "?" alone.
//
//   desktop_states [DECIMAL-SEPARATOR]
#include <QApplication>
#include <iostream>
#include <sstream>
#include <string>

#include "app/unit1.h"
#include "desktop_program.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const OwnSavedWork savedWork;
  QApplication application(argc, argv);
  if (!TakeDecimalSeparator(argc, argv, "desktop_states")) return 2;
  TForm1 form;
  form.Button7->Click();  // "Zum Programm"
  ui::TRadioButton* const lButtons[] = {form.RadioButton7, form.RadioButton8, form.RadioButton9,
                                        form.RadioButton10, form.RadioButton11};
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    int p2 = 0, p3 = 0, p4 = 0, p5 = 0, l = 0, unit = 0;
    if (!(fields >> p2 >> p3 >> p4 >> p5 >> l >> unit) || l < 0 || l > 4 || (unit != 0 && unit != 1)) {
      std::cout << "?" << std::endl;
      continue;
    }
    std::string language = "de";
    fields >> language;
    form.SwitchLanguage(language);
    form.ScrollBar2->SetPosition(p2);
    form.ScrollBar3->SetPosition(p3);
    form.ScrollBar4->SetPosition(p4);
    form.ScrollBar5->SetPosition(p5);
    lButtons[l]->SetChecked(true);
    (unit == 0 ? form.RadioButton12 : form.RadioButton13)->SetChecked(true);
    std::cout << form.Edit1->Text() << '\t' << PngBase64(form.PaintBox2->Picture()) << std::endl;
  }
  return 0;
}
