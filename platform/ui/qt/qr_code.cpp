#include "platform/ui/qr_code.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <qrcodegen.hpp>

#include "native_control.h"
#include "platform/rtl/translation.h"
#include "platform/ui/form.h"

namespace ui {

namespace {

// The light margin a reader needs around the code, in modules.
constexpr int kQuietZone = 4;
// Room around the code and its text, in pixels.
constexpr int kMargin = 16;

// The code of the text; none for a text too long for any QR code (then only the text shows).
std::optional<qrcodegen::QrCode> Encoded(const std::string& text) {
  try {
    return qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
  } catch (const qrcodegen::data_too_long&) {
    return std::nullopt;
  }
}

// The code over the whole window, white, the link beneath it; it follows the window's size and
// goes on Esc, a click or a tap.
class QrOverlay : public QWidget {
 public:
  QrOverlay(QWidget& window, const std::string& text)
      : QWidget(&window), text_(QString::fromStdString(text)), code_(Encoded(text)) {
    setObjectName("QrCode");
    setAccessibleName(QString::fromUtf8(rtl::Tr("QR-Code des Links")));
    setAccessibleDescription(text_);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    window.installEventFilter(this);
    setGeometry(window.rect());
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(std::clamp(height() / 40, 13, 32));
    painter.setFont(font);
    const QRect textArea(kMargin, 0, width() - 2 * kMargin, 4 * font.pixelSize());
    // Whole pixels per module, so that every edge is sharp at any size.
    const int size = code_ ? code_->getSize() : 0;
    const int modules = size + 2 * kQuietZone;
    const int room = std::min(width() - 2 * kMargin, height() - 2 * kMargin - textArea.height());
    const int module = std::max(1, room / modules);
    const int side = modules * module;
    const int left = (width() - side) / 2;
    const int top = std::max(kMargin, (height() - side - textArea.height()) / 2);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (code_->getModule(x, y)) {
          painter.fillRect(left + (x + kQuietZone) * module, top + (y + kQuietZone) * module, module, module,
                           Qt::black);
        }
      }
    }
    painter.setPen(Qt::black);
    // The link breaks after its parts where it can (a zero-width space after each '&'), else anywhere.
    QString shown = text_;
    shown.replace(QLatin1Char('&'), QStringLiteral("&\u200B"));
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(textArea.translated(0, top + side)), shown, option);
  }

  void mousePressEvent(QMouseEvent*) override { close(); }

  // Tab stays on the code: the controls behind it are out of reach until it closes.
  bool focusNextPrevChild(bool) override { return true; }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
    } else {
      event->accept();  // the window behind takes no keys while the code shows
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }

 private:
  QString text_;
  std::optional<qrcodegen::QrCode> code_;
};

}  // namespace

void ShowQrCode(TForm& form, const std::string& text) { new QrOverlay(WindowOf(form), text); }

}  // namespace ui
