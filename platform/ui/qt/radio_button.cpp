#include "platform/ui/radio_button.h"

#include <QKeyEvent>
#include <QRadioButton>

#include "accessibility.h"
#include "key_translation.h"
#include "native_control.h"

namespace ui {

class TRadioButton::Peer : public QRadioButton, public TNativeControl, public TCheckedView {
  // A class name of its own, so that its accessible interface is ours and not the toolkit's.
  Q_OBJECT

 public:
  Peer(TRadioButton& owner, TControl* parent)
      : QRadioButton(ParentWidget(parent)), TNativeControl(*this, owner), owner_(owner) {}

  void ShowChecked(bool checked) override { setChecked(checked); }

 private:
  // A click or Space: the radio button's rules decide.
  void nextCheckState() override { owner_.SetChecked(true); }

  void keyPressEvent(QKeyEvent* event) override {
    const auto key = KeyOf(*event);
    if (key && owner_.KeyDown(*key, ShiftOf(*event))) return;
    QRadioButton::keyPressEvent(event);
  }

  TRadioButton& owner_;
};

TRadioButton::TRadioButton(TControl* parent, int left, int top, int width, int height,
                           const std::string& caption)
    : TControl(*new Peer(*this, parent), parent), view_(static_cast<Peer&>(Native())), caption_(caption) {
  auto& peer = static_cast<Peer&>(Native());
  // The role first: a screen reader asks for the button's interface as soon as it has a caption.
  SetAccessibleRole(peer, QAccessible::RadioButton);
  peer.setText(QString::fromStdString(caption));
  peer.setGeometry(left, top, width, height);
  // The toolkit's own exclusiveness also takes in the buttons of panels inside the parent; the
  // group is kept by the rules instead.
  peer.setAutoExclusive(false);
  // A state Qt set on its own way (an assistive technology's action) reaches the rules too.
  QObject::connect(&peer, &QRadioButton::toggled, &peer, [this](bool checked) { SetChecked(checked); });
}

}  // namespace ui

#include "radio_button.moc"
