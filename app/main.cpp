// The program: connect to the window system, create the window, run until it closes.
#include "app/unit1.h"
#include "platform/ui/application.h"

int main(int argc, char* argv[]) {
  ui::Application().Initialize(argc, argv);
  ui::Application().CreateForm(Form1);
  return ui::Application().Run();
}
