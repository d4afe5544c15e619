// Announcements on the desktop: after the pause, the focused widget's accessible description
// becomes the text, which the bridge to the accessibility bus sends as a description change of
// the focused object; its own description returns when the focus moves on.
#include "platform/ui/announcement.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "accessibility.h"

namespace ui {

namespace {

class Announcer final : public QObject {
 public:
  explicit Announcer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(kAnnouncementPauseMs);
    connect(&timer_, &QTimer::timeout, this, &Announcer::Tell);
    connect(qApp, &QApplication::focusChanged, this, [this] { GiveBack(); });
  }

  void Queue(const std::string& text) {
    pending_ = text;
    timer_.start();
  }

  // `widget` describes itself as `description` from now on: at once unless it is telling an
  // announcement, then when it has told it.
  void SetOwnDescription(QWidget& widget, const QString& description) {
    if (&widget == telling_) {
      ownDescription_ = description;
      GiveBack();
      return;
    }
    widget.setAccessibleDescription(description);
  }

  // The window closes: what it has not told yet is not told.
  void Drop() {
    timer_.stop();
    GiveBack();
  }

  std::function<void(const std::string&)> listener;

 private:
  void Tell() {
    if (listener) listener(pending_);
    GiveBack();
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !QAccessible::isActive()) return;
    telling_ = focused;
    ownDescription_ = focused->accessibleDescription();
    focused->setAccessibleDescription(QString::fromStdString(pending_));
  }

  // The widget that told the last announcement describes itself again.
  void GiveBack() {
    if (QPointer<QWidget> widget = std::exchange(telling_, nullptr))
      widget->setAccessibleDescription(ownDescription_);
  }

  QTimer timer_;
  std::string pending_;
  QPointer<QWidget> telling_;
  QString ownDescription_;
};

// One per application object, which owns it.
Announcer& TheAnnouncer() {
  static QPointer<Announcer> announcer;
  if (announcer == nullptr) announcer = new Announcer(qApp);
  return *announcer;
}

}  // namespace

void Announce(const std::string& text) { TheAnnouncer().Queue(text); }

std::function<void(const std::string&)> SetAnnouncementListener(
    std::function<void(const std::string&)> listener) {
  return std::exchange(TheAnnouncer().listener, std::move(listener));
}

void DropAnnouncements() { TheAnnouncer().Drop(); }

void SetOwnDescription(QWidget& widget, const QString& description) {
  TheAnnouncer().SetOwnDescription(widget, description);
}

}  // namespace ui
