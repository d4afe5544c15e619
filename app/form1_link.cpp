// The state as a link: what the address shows while the student works, opening a link through the
// handlers, and the menu entries that pass it on.
#include <array>
#include <string>

#include "app/link/state_link.h"
#include "platform/rtl/translation.h"
#include "platform/ui/address.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qr_code.h"
#include "unit1.h"

namespace {

using state_link::Quantity;
using state_link::Unit;
using state_link::View;

std::string PositionsText(const std::array<int, 4>& positions) {
  std::string text;
  for (const int position : positions) {
    if (!text.empty()) text += '-';
    text += std::to_string(position);
  }
  return text;
}

}  // namespace

void TForm1::UserAction(void (TForm1::*handler)()) {
  ++actionDepth_;
  (this->*handler)();
  if (--actionDepth_ == 0) ShowStateInAddress();
}

// While the info page lies over the program, the address keeps the state behind it (at the start,
// none: a page without a fragment opens with the info page).
void TForm1::ShowStateInAddress() {
  if (Panel6->Visible()) return;
  ui::ShowStateFragment(state_link::WriteFragment(LinkState()));
}

state_link::StateLink TForm1::LinkState() const {
  state_link::StateLink state;
  state.Sliders = {ScrollBar2->Position(), ScrollBar3->Position(), ScrollBar4->Position(),
                   ScrollBar5->Position()};
  const std::array<const ui::TRadioButton*, 5> lButtons{RadioButton7, RadioButton8, RadioButton9,
                                                        RadioButton10, RadioButton11};
  for (int l = 0; l < 5; ++l) {
    if (lButtons[l]->Checked()) state.L = l;
  }
  state.PlotUnit = RadioButton13->Checked() ? Unit::Bohr : Unit::Nm;
  if (Panel1->Visible()) {
    state.Shown = View::Orbitals;
  } else if (Panel9->Visible()) {
    state.Shown = distributionShown_ == plots::PlotQuantity::Density ? View::Density : View::Radial;
  } else if (Panel14->Visible()) {
    state.Shown = View::TermScheme;
  }
  if (state.Shown == View::Orbitals) {
    state_link::OrbitalSettings& orbital = state.Orbital;
    orbital.Shown = orbitalShown_;
    const std::array<const ui::TRadioButton*, 6> zoomButtons{RadioButton1, RadioButton2, RadioButton3,
                                                             RadioButton4, RadioButton5, RadioButton6};
    for (int zoom = 0; zoom < 6; ++zoom) {
      if (zoomButtons[zoom]->Checked()) orbital.Zoom = zoom;
    }
    orbital.Axis1 = CheckBox1->Checked();
    orbital.Axis2 = CheckBox2->Checked();
    orbital.InfoText = CheckBox3->Checked();
    orbital.AxisUnit = RadioButton15->Checked() ? Unit::Bohr : Unit::Nm;
  }
  if (state.Shown == View::TermScheme) state.Log = log_.Brackets();
  state.Language = rtl::CatalogLanguage();
  return state;
}

std::string TForm1::LinkOfState() const {
  return ui::SiteAddress() + "#" + state_link::WriteFragment(LinkState());
}

// From the start state (the info page over the energy setting) as a student would go: leave the
// info page, choose l, set the sliders coarse to fine, the unit, then the view.
void TForm1::OpenLink(const std::string& link) {
  const state_link::ReadResult read = state_link::ReadFragment(state_link::FragmentOf(link));
  std::string limitedTo;  // the positions the sliders took where the link's were beyond them
  ++actionDepth_;
  openingLink_ = true;
  if (read.AnyRead) {
    const state_link::StateLink& state = read.State;
    // The words first, so that the notice comes in the link's language too.
    if (!state.Language.empty()) SwitchLanguage(state.Language);
    Button7->Click();
    const std::array<ui::TRadioButton*, 5> lButtons{RadioButton7, RadioButton8, RadioButton9, RadioButton10,
                                                    RadioButton11};
    lButtons[static_cast<std::size_t>(state.L)]->SetChecked(true);
    const std::array<ui::TScrollBar*, 4> sliders{ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5};
    std::array<int, 4> reached{};
    for (std::size_t i = 0; i < sliders.size(); ++i) {
      sliders[i]->SetPosition(state.Sliders[i]);
      reached[i] = sliders[i]->Position();
    }
    if (reached != state.Sliders) limitedTo = PositionsText(reached);
    if (state.PlotUnit == Unit::Bohr) RadioButton13->SetChecked(true);
    // Another student's term scheme is shown as it was handed in.
    if (!state.Log.empty()) OpenLog(state.Log);
    switch (state.Shown) {
      case View::Energy:
        break;
      case View::Density:
        Button12->Click();
        break;
      case View::Radial:
        Button5->Click();
        break;
      case View::Orbitals:
        OpenOrbitals(state.Orbital);
        break;
      case View::TermScheme:
        Button19->Click();
        break;
    }
  }
  openingLink_ = false;
  --actionDepth_;
  if (read.AnyRead) {
    ShowStateInAddress();
  } else {
    ui::ShowStateFragment({});  // nothing of it was taken: the address no longer claims it
  }
  const std::string notice = state_link::IgnoredNotice(read.Ignored, limitedTo);
  if (!notice.empty()) ui::ShowErrorMessage(notice);
}

// The orbital panel opens from the distribution of the quantity it is to show; the overlays are set
// before the rendering, the quantity chosen before the zoom.
void TForm1::OpenOrbitals(const state_link::OrbitalSettings& orbital) {
  (orbital.Shown == Quantity::Density ? Button12 : Button5)->Click();
  Button3->Click();
  if (orbital.AxisUnit == Unit::Bohr) RadioButton15->SetChecked(true);
  CheckBox1->SetChecked(orbital.Axis1);
  CheckBox2->SetChecked(orbital.Axis2);
  CheckBox3->SetChecked(orbital.InfoText);
  if (orbital.Shown) (*orbital.Shown == Quantity::Density ? SpeedButton1 : SpeedButton2)->Click();
  const std::array<ui::TRadioButton*, 6> zoomButtons{RadioButton1, RadioButton2, RadioButton3,
                                                     RadioButton4, RadioButton5, RadioButton6};
  zoomButtons[static_cast<std::size_t>(orbital.Zoom)]->SetChecked(true);
  // A zoom renders whatever is chosen; a surface that was empty is cleared again ("Löschen").
  if (!orbital.Shown && orbitalShown_) Button4->Click();
}

void TForm1::CopyLink() { ui::Clipboard().SetAsText(LinkOfState()); }

void TForm1::ShowLinkAsQrCode() { ui::ShowQrCode(*this, LinkOfState()); }
