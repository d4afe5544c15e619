#include "platform/ui/check_box.h"

#include <QCheckBox>

#include "native_control.h"

namespace ui {

class TCheckBox::Peer : public TQtPeer<QCheckBox> {
  using TQtPeer::TQtPeer;
};

TCheckBox::TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())), caption_(caption) {
  peer_.setText(QString::fromStdString(caption));
  peer_.setGeometry(left, top, width, height);
  QObject::connect(&peer_, &QCheckBox::toggled, &peer_, [this] {
    if (OnClick) OnClick();
  });
}

bool TCheckBox::Checked() const { return peer_.isChecked(); }

void TCheckBox::SetChecked(bool checked) { peer_.setChecked(checked); }

}  // namespace ui
