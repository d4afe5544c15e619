// Pictures and texts written to files whole or not at all: a failure leaves an existing file as it
// was, creates nothing and says why.
#include "platform/ui/file_save.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "files.h"
#include "platform/ui/panel.h"
#include "platform/ui/qt/qt_pixels.h"

namespace {

constexpr ui::TColor kGrey = ui::RGB(64, 64, 64);

// A surface with a picture of many colours: background, a red line, a blue square.
struct DrawnSurface {
  // Must be declared before surface, whose initialiser needs the finished panel as its parent.
  ui::TPanel panel{nullptr, 0, 0, 1008, 310, kGrey};
  ui::TPaintBox* surface = new ui::TPaintBox(&panel, 0, 0, 840, 310);

  DrawnSurface() {
    surface->SetBackground({{0, 0, 840, 310}, ui::clBlack});
    ui::TCanvas& canvas = surface->Canvas();
    canvas.Pen.Color = ui::clRed;
    canvas.Pen.Width = 2;
    canvas.MoveTo(0, 300);
    canvas.LineTo(839, 3);
    for (int y = 100; y < 140; ++y) {
      // For x from 400 to 439 the red part runs from 144 to 183, and y supplies a green part from
      // 100 to 139. That makes 1600 different colours, so a reduced palette, lossy storage or
      // swapped channels would show.
      for (int x = 400; x < 440; ++x) canvas.SetPixel(x, y, ui::RGB(x % 256, y, 200));
    }
  }
};

// Brings the file to one fixed 32-bit format, because the format Qt picks on loading depends on
// the file. A file that can't be read gives a null picture, whose size then fails the check in the
// test.
QImage Decoded(const std::string& path) {
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

TEST(FileSaveTest, WritesThePictureAsPngPixelForPixelOverAnExistingFile) {
  DrawnSurface drawn;
  TemporaryFolder folder;
  const std::string path = folder / "Wellenfunktion.png";
  // The old content is no picture at all, so a file that decodes afterwards must have been
  // replaced and not merely left in place.
  WriteFileBytes(path, "the picture before");
  const ui::TFileWriteResult result = ui::SavePictureFile(*drawn.surface, path);
  ASSERT_TRUE(result.Written) << result.Reason;
  const QImage read = Decoded(path);
  EXPECT_EQ(read.size(), QSize(840, 310));
  EXPECT_EQ(ui::ToPixels(read), drawn.surface->Picture());
  // The target must be the only name in the folder; a temporary file left behind would appear
  // here.
  EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"Wellenfunktion.png"});
}

TEST(FileSaveTest, WritesTheTextsBytesAsTheyAre) {
  TemporaryFolder folder;
  const std::string path = folder / "Werte.csv";
  // Holds characters outside ASCII and bare line feeds, so a change of encoding or of line endings
  // would alter the bytes.
  const std::string text = "r in a₀;Ψ(r)\n0,000;610\n";
  const ui::TFileWriteResult result = ui::SaveTextFile(text, path);
  ASSERT_TRUE(result.Written) << result.Reason;
  EXPECT_EQ(FileBytes(path), text);
}

struct FailureCase {
  const char* name;
  // Runs before the test records the state of the folder, so whatever it creates counts as already
  // there.
  std::function<std::string(const TemporaryFolder&)> target;  // prepares and names the target
  bool diskFull = false;
};

TEST(FileSaveTest, FailureLeavesEverythingAsItWasAndSaysWhy) {
  const FailureCase cases[] = {
      {"a folder that is a regular file",
       [](const TemporaryFolder& folder) {
         // Since "Bericht" is a regular file, no path below it can be created.
         WriteFileBytes(folder / "Bericht", "no folder");
         return folder / "Bericht/Bild.png";
       }},
      // Not even root may create a file there.
      {"a folder under /proc", [](const TemporaryFolder&) { return std::string("/proc/self/Bild.png"); }},
      {"an existing file in a folder without room for the temporary file",
       [](const TemporaryFolder&) { return std::string("/proc/version"); }},
      {"the disk full while writing over an existing file",
       [](const TemporaryFolder& folder) {
         WriteFileBytes(folder / "alt.png", "the picture before");
         return folder / "alt.png";
       },
       true},
  };
  DrawnSurface drawn;
  // Far longer than the 256 bytes allowed in the last case, so that write must break off partway.
  const std::string text(100000, 'x');
  using Writer = std::function<ui::TFileWriteResult(const std::string&)>;
  const std::pair<const char*, Writer> writers[] = {
      {"picture", [&](const std::string& path) { return ui::SavePictureFile(*drawn.surface, path); }},
      {"text", [&](const std::string& path) { return ui::SaveTextFile(text, path); }},
  };
  for (const FailureCase& c : cases) {
    // Each pair of failure and writer gets a folder of its own, so nothing left by one can affect
    // another.
    for (const auto& [kind, write] : writers) {
      SCOPED_TRACE(std::string(c.name) + ", " + kind);
      TemporaryFolder folder;
      const std::string path = c.target(folder);
      const std::set<std::string> namesBefore = FolderNames(folder.Path());
      // Kept as an optional so that a target which did not exist is compared too: a file that
      // appeared meanwhile would no longer be equal.
      const std::optional<std::string> before = FileBytes(path);
      ui::TFileWriteResult result;
      if (c.diskFull) {
        // A limit on the file size plays the part of the full disk. It lasts for the write alone,
        // and ends before the checks read the files and print their messages.
        ScopedFileSizeLimit full(256);
        result = write(path);
      } else {
        result = write(path);
      }
      EXPECT_FALSE(result.Written);
      EXPECT_FALSE(result.Reason.empty());
      EXPECT_EQ(FileBytes(path), before);
      EXPECT_EQ(FolderNames(folder.Path()), namesBefore);
    }
  }
}

}  // namespace
