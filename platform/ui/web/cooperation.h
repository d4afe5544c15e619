#pragma once

namespace ui {

// Lets the page run the program's idle work and pause its long answers.
void CooperateWithPage();

}  // namespace ui
