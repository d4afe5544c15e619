#pragma once

#include <chrono>
#include <functional>

namespace rtl {

// A build without threads computes on the one thread that also answers the user (the browser
// page's). Two services of the platform keep that thread answering during long computations:
//
// - Idle work: an IdleTask's slices run one at a time while the program waits for input. A slice
//   does a short piece of the work and answers whether more remains.
// - Pauses: a computation that a handler needs finished lets the platform paint and take input
//   every kSlice (PauseIfDue). Input taken then is answered after that handler.
//
// Where no platform provides them (builds with threads, tests), idle work does not run and pauses
// do nothing.

inline constexpr std::chrono::milliseconds kSlice{20};

// Work done in slices between the user's inputs while it lives; registered on construction.
class IdleTask {
 public:
  explicit IdleTask(std::function<bool()> slice);
  ~IdleTask();
  IdleTask(const IdleTask&) = delete;
  IdleTask& operator=(const IdleTask&) = delete;

 private:
  friend bool RunIdleSlice();
  std::function<bool()> slice_;
};

// For the platform: runs one slice of the oldest task with work left; true while any remains.
bool RunIdleSlice();

// Called often inside a long computation: pauses when the page has not run for kSlice, counted
// from the start of the answer under way (NoteAnswerBegins) or the last pause.
void PauseIfDue();

// For the platform: an answer to an event begins now.
void NoteAnswerBegins();

// What the platform provides. wantIdle: idle work is waiting, call RunIdleSlice while the program
// waits for input. pause: an answer pauses now, so that the page paints and takes input; the
// platform shows what is drawn so far. In the browser's build the pause itself then hands the
// thread to the page (Emscripten's Asyncify) and returns in a later task of the page.
struct CooperationHooks {
  void (*wantIdle)() = nullptr;
  void (*pause)() = nullptr;
};
void SetCooperationHooks(CooperationHooks hooks);

}  // namespace rtl
