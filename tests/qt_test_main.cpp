// Test main for the suites that draw: one QApplication, on the offscreen platform unless a
// display or platform is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
  if (!ui::DisplayIsSet()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
