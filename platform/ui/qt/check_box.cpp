#include "platform/ui/check_box.h"

#include <QCheckBox>

#include "native_control.h"

namespace ui {

class TCheckBox::Peer : public TQtPeer<QCheckBox>, public TCheckedView {
 public:
  Peer(TCheckBox& owner, TControl* parent) : TQtPeer(owner, parent), owner_(owner) {}

  void ShowChecked(bool checked) override { setChecked(checked); }

 private:
  // A click or Space: the check box's rules decide.
  void nextCheckState() override { owner_.SetChecked(!owner_.Checked()); }

  TCheckBox& owner_;
};

TCheckBox::TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent), parent), view_(static_cast<Peer&>(Native())), caption_(caption) {
  auto& peer = static_cast<Peer&>(Native());
  peer.setText(QString::fromStdString(caption));
  peer.setGeometry(left, top, width, height);
  // A state Qt set on its own way (an assistive technology's toggle) reaches the rules too.
  QObject::connect(&peer, &QCheckBox::toggled, &peer, [this](bool checked) { SetChecked(checked); });
}

void TCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<Peer&>(Native()).setText(QString::fromStdString(caption));
}

}  // namespace ui
