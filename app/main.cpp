// The program: connect to the window system, create the window (to open the link it was given, if
// any), run until it closes.
#include "app/unit1.h"
#include "platform/ui/address.h"
#include "platform/ui/application.h"

int main(int argc, char* argv[]) {
  ui::Application().Initialize(argc, argv);
  ui::Application().CreateForm(Form1);
  Form1->SetStartLink(ui::StartLink(argc, argv));
  return ui::Application().Run();
}
