#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class TForm;

// True when the toolkit has a window system to talk to: an X or Wayland display, or a platform chosen
// explicitly (offscreen, for example).
bool DisplayIsSet();

// Lets the window system deliver the messages that are waiting (paints, queued clicks) and
// returns when none is left; the handlers they start run to their end first.
void ProcessMessages();

// Runs `task` once, after the messages waiting now, as an answer of its own.
void RunSoon(std::function<void()> task);

// The program's connection to the window system and its message loop.
class TApplication {
 public:
  TApplication();
  ~TApplication();

  // Connects to the window system. Without a display, or with one that cannot be reached, ends
  // the process with status 1 after saying so and how to start the program instead.
  void Initialize(int& argc, char** argv);

  // Creates the main window, keeps it and hands it out through `form`.
  template <class Form>
  void CreateForm(Form*& form) {
    auto created = std::make_unique<Form>();
    form = created.get();
    mainForm_ = std::move(created);
  }

  // Shows the main window maximised and runs the message loop until it closes; then releases
  // the window and the connection and returns the exit status.
  int Run();

 private:
  // The command line the toolkit sees; it must outlive the application object.
  std::vector<char*> arguments_;
  int argumentCount_ = 0;
  class Connection;  // the platform's application object
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<TForm> mainForm_;  // released before the connection
};

TApplication& Application();

}  // namespace ui
