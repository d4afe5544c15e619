// Test main for the suites that draw: one QApplication, on the offscreen platform unless a
// display or platform is set. The student's saved work goes to a folder of the process's own,
// emptied before each test, so that no test reads what another one (or the user) kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "files.h"
#include "platform/ui/application.h"

namespace {

class FreshSavedWork : public testing::EmptyTestEventListener {
 public:
  explicit FreshSavedWork(std::filesystem::path folder) : folder_(std::move(folder)) {}
  void OnTestStart(const testing::TestInfo&) override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_ / "velmorat", ignored);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!ui::DisplayIsSet()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const TemporaryFolder dataHome;
  setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
  // The suites check the German texts, whatever the language of the machine's locale.
  setenv("LANGUAGE", "de", 1);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshSavedWork(dataHome.Path()));
  return RUN_ALL_TESTS();
}
