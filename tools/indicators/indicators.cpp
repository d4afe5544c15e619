// Writes the indicators of radio buttons and check boxes as the desktop draws them (Qt's "Windows"
// style, which the program's window uses) into PNG files with their transparency: the browser
// edition shows these pictures in place of each engine's own indicators, so every engine shows the
// desktop's classic look.
//
//   indicators FOLDER        (run on the offscreen platform by tools/make-indicators)
//
// Writes radio.png, radio-checked.png, check.png and check-checked.png, each also as
// *-disabled.png, at the size the style gives an indicator.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cstdio>

namespace {

// The indicator of `button` (checked or not, enabled or not) on a transparent picture.
QImage Indicator(QAbstractButton& button, QStyle::PrimitiveElement element, QStyle::PixelMetric width,
                 QStyle::PixelMetric height, bool checked, bool enabled) {
  QStyle* style = button.style();
  button.setEnabled(enabled);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = QRect(0, 0, style->pixelMetric(width, &option, &button), style->pixelMetric(height, &option, &button));
  option.state |= checked ? QStyle::State_On : QStyle::State_Off;
  QImage image(option.rect.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  style->drawPrimitive(element, &option, &painter, &button);
  painter.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  if (argc != 2 || !QDir(QString::fromLocal8Bit(argv[1])).exists()) {
    std::fprintf(stderr, "usage: indicators FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QRadioButton radio;
  QCheckBox check;
  struct Kind {
    QAbstractButton* button;
    const char* name;
    QStyle::PrimitiveElement element;
    QStyle::PixelMetric width, height;
  };
  const Kind kinds[] = {
      {&radio, "radio", QStyle::PE_IndicatorRadioButton, QStyle::PM_ExclusiveIndicatorWidth,
       QStyle::PM_ExclusiveIndicatorHeight},
      {&check, "check", QStyle::PE_IndicatorCheckBox, QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight},
  };
  for (const Kind& kind : kinds) {
    for (bool checked : {false, true}) {
      for (bool enabled : {true, false}) {
        const QString name = QStringLiteral("%1%2%3.png")
                                 .arg(QString::fromLatin1(kind.name), checked ? QStringLiteral("-checked") : QString(),
                                      enabled ? QString() : QStringLiteral("-disabled"));
        const QImage image = Indicator(*kind.button, kind.element, kind.width, kind.height, checked, enabled);
        if (!image.save(folder.filePath(name), "PNG")) {
          std::fprintf(stderr, "indicators: could not write %s\n", qPrintable(folder.filePath(name)));
          return 1;
        }
      }
    }
  }
  return 0;
}
