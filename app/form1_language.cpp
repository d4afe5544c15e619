// The window's language: the switch on the info page, and every word set anew from the catalog of
// the language chosen, with the state, the computed pictures and the focus kept as they are.
#include <algorithm>
#include <string>
#include <vector>

#include "form1_style.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/translation.h"
#include "platform/ui/language.h"
#include "unit1.h"

using rtl::Tr;

namespace {

// The switch lies below "Zum Programm" and above the credit (at 640), a language to a line; it has
// room for eight. Its lines lie 60 pixels apart where there is room: a finger's 24 × 24 CSS pixels
// round each radio button then meet neither the next one nor "Zum Programm" down to the scale of a
// phone held upright (0.4).
constexpr int kSwitchLeft = 872;
constexpr int kSwitchTop = 376;
constexpr int kSwitchBottom = 632;
constexpr int kSwitchLineFar = 60;
constexpr int kButtonHeight = 17;
constexpr std::size_t kMostLanguages = 8;

int SwitchLine(std::size_t languages) {
  if (languages < 2) return kSwitchLineFar;
  const int room = kSwitchBottom - kSwitchTop - 8 - kButtonHeight;
  return std::min(kSwitchLineFar, room / static_cast<int>(languages - 1));
}

// A number's text with its decimal separator changed: the boxes' numbers have one at most.
std::string WithSeparator(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

}  // namespace

// A text, or a picture with words, set now and again in each language chosen later.
void TForm1::AddWording(std::function<void()> wording) {
  wording();
  wordings_.push_back(std::move(wording));
}

// One radio button for each language with a catalog, captioned with the language's own name, so
// that a student finds theirs whatever the window speaks now.
void TForm1::CreateLanguageSwitch() {
  std::vector<std::string> languages = rtl::InstalledLanguages();
  if (languages.size() > kMostLanguages) languages.resize(kMostLanguages);
  const int line = SwitchLine(languages.size());
  const int height = 8 + kButtonHeight + line * (static_cast<int>(languages.size()) - 1);
  Panel15 = new ui::TPanel(Panel6, kSwitchLeft, kSwitchTop, 121, height, form1_style::kPanelColor);
  Panel15->SetName("Panel15");
  AddWording([this] { Panel15->SetAccessibleName(Tr("Sprache")); });
  const std::string current = rtl::CatalogLanguage();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const std::string& language = languages[i];
    const std::string name = rtl::OwnName(language);
    auto* button = new ui::TRadioButton(Panel15, 8, 4 + line * static_cast<int>(i), 105, kButtonHeight, name);
    button->SetName("Language_" + language);
    button->SetAccessibleName(name);
    button->SetFont(form1_style::Font(-13, true, ui::clWhite));
    button->SetChecked(language == current);
    button->OnClick = [this, language] { SwitchLanguage(language); };
    languageButtons_.push_back(button);
  }
}

void TForm1::SwitchLanguage(const std::string& wanted) {
  // A country's language is its language's ("en_GB": "en"), and a language without a catalog is
  // German.
  const std::vector<std::string> installed = rtl::InstalledLanguages();
  const auto has = [&installed](const std::string& language) {
    return std::find(installed.begin(), installed.end(), language) != installed.end();
  };
  const std::string base = wanted.substr(0, wanted.find('_'));
  const std::string language = has(wanted) ? wanted : has(base) ? base : "de";
  if (language == rtl::CatalogLanguage()) return;
  // The browser loads the language's pictures first; the desktop has them all.
  ui::PrepareLanguage(language, [this, language] {
    rtl::ChooseLanguage(language);
    ApplyLanguage();
  });
}

// Every word anew: captions, instructions, names and descriptions, menus, the pictures with words
// and what the surfaces say they show. The numbers take the language's decimal separator. The
// plots are drawn again from the same numbers under their headings in the new language, exactly as
// a run in that language draws them; the orbital's grey values are composed again with its info
// line.
void TForm1::ApplyLanguage() {
  const char before = rtl::FormatSettings().DecimalSeparator;
  const char now = rtl::DecimalSeparatorOfLanguage();
  rtl::FormatSettings().DecimalSeparator = now;
  Edit3->SetText(WithSeparator(Edit3->Text(), before, now));

  for (const auto& wording : wordings_) wording();
  NameControls();

  SolveRadialEquation();
  if (distributionShown_ == plots::PlotQuantity::RadialProbability) PlotRadialDistribution();
  if (distributionShown_ == plots::PlotQuantity::Density) PlotDensityDistribution();
  if (orbitalShown_) {
    ComposeOrbitalView();
  } else {
    DescribeOrbitalView(true);
  }
  ShowLog();

  const std::string current = rtl::CatalogLanguage();
  for (ui::TRadioButton* button : languageButtons_) {
    if (button->Name() == "Language_" + current) button->SetChecked(true);
  }
  ShowStateInAddress();
}
