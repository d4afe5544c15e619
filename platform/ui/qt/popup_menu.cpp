#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QPalette>

#include "native_control.h"
#include "popup_menu_peer.h"

namespace ui {

class TMenuItem::Peer : public QAction {
  using QAction::QAction;
};

TMenuItem::TMenuItem(Peer& peer, std::string caption) : peer_(peer), caption_(std::move(caption)) {}

bool TMenuItem::Enabled() const { return peer_.isEnabled(); }

void TMenuItem::SetEnabled(bool enabled) { peer_.setEnabled(enabled); }

TPopupMenu::TPopupMenu(TControl& owner) : peer_(new Peer(&WidgetOf(owner))) {
  // The highlighted entry white on a dark blue, 6.9 : 1, as in the browser: the style's own blue
  // gives white only 3.7 : 1.
  QPalette palette = peer_->palette();
  palette.setColor(QPalette::Highlight, QColor(29, 95, 138));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  peer_->setPalette(palette);
}

TPopupMenu::~TPopupMenu() = default;

namespace {

// An ampersand would mark the next letter as the entry's key; the caption shows as it stands.
QString EntryText(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  text.replace(QLatin1Char('&'), QLatin1String("&&"));
  return text;
}

}  // namespace

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.setText(EntryText(caption));
}

TMenuItem& TPopupMenu::Add(const std::string& caption, std::function<void()> onClick) {
  auto* action = new TMenuItem::Peer(EntryText(caption), peer_);
  peer_->addAction(action);
  items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*action, caption)));
  TMenuItem* item = items_.back().get();
  item->OnClick = std::move(onClick);
  QObject::connect(action, &QAction::triggered, peer_, [item] {
    if (item->OnClick) item->OnClick();
  });
  return *item;
}

void TPopupMenu::Popup(int x, int y) {
  if (items_.empty() || peer_->isVisible()) return;
  if (OnPopup) OnPopup();
  peer_->popup(QPoint(x, y));
}

bool TPopupMenu::Showing() const { return peer_->isVisible(); }

}  // namespace ui
