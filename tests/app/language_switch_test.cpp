// The language switched in the middle of work, on the info page or by a link: the words change,
// the energy, l, the view and every computed picture stay, and German comes back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/link/state_link.h"
#include "app/unit1.h"
#include "dialogs.h"
#include "platform/rtl/format_settings.h"
#include "scoped_language.h"
#include "window_driver.h"
#include "window_texts.h"

namespace {

// What the student's work is: the computed pictures, the numbers (with a point, whatever the language) and
// what is shown.
struct Study {
  ui::TPixels wave, distribution, orbitalRendering;
  std::string energy, l;
  bool info, distributionView, orbitalView;
  int angularMomentum;
  friend bool operator==(const Study&, const Study&) = default;
};

std::ostream& operator<<(std::ostream& out, const Study& s) {
  return out << "wave " << s.wave.Width() << " distribution " << s.distribution.Width() << " energy "
             << s.energy << " l " << s.l << " info " << s.info << " distributionView " << s.distributionView
             << " orbitalView " << s.orbitalView << " L " << s.angularMomentum;
}

std::string WithPoint(std::string number) {
  std::replace(number.begin(), number.end(), ',', '.');
  return number;
}

Study StudyOf(TForm1& f) {
  return {f.PaintBox2->Picture(),
          f.PaintBox3->Picture(),
          f.OrbitalRenderImage ? f.OrbitalRenderImage->Image() : ui::TPixels{},
          WithPoint(f.Edit1->Text()),
          f.Edit2->Text(),
          f.Panel6->Visible(),
          f.Panel9->Visible(),
          f.Panel1->Visible(),
          f.State().AngularMomentumL};
}

ui::TRadioButton& LanguageButton(TForm1& f, const std::string& language) {
  for (ui::TControl* control : f.Panel15->Children()) {
    if (control->Name() == "Language_" + language) return static_cast<ui::TRadioButton&>(*control);
  }
  throw std::invalid_argument(language);
}

std::string FragmentOf(TForm1& f) { return state_link::WriteFragment(f.LinkState()); }

class LanguageSwitchTest : public testing::Test {
 protected:
  // The catalogs of po/, with the tests' locale (C) choosing none of them: German, and numbers with
  // a comma as in a German locale.
  LanguageSwitchTest() { rtl::FormatSettings().DecimalSeparator = ','; }
  ScopedLanguage catalogs{"", VELMORAT_TEST_CATALOGS};
};

// The pictures a state has when it is reached in that language from the start: a new window that
// opens the state's link, which names the language.
Study StudyOfTheLink(TForm1& f) {
  WindowDriver fresh;
  fresh.form.OpenLink("#" + FragmentOf(f));
  fresh.Click(*fresh.form.Button6);
  return StudyOf(fresh.form);
}

TEST_F(LanguageSwitchTest, OnTheInfoPageItChangesTheWordsAndKeepsTheWork) {
  WindowDriver w;
  TForm1& f = w.form;
  EXPECT_TRUE(LanguageButton(f, "de").Checked());
  EXPECT_EQ(LanguageButton(f, "en").Caption(), "English");  // each language in its own words
  w.LeaveInfoPage();
  w.Click(*f.RadioButton8);
  w.MoveSlider(*f.ScrollBar2, 34);
  w.Click(*f.Button5);
  w.Click(*f.Button6);
  const Study study = StudyOf(f);
  const auto german = TextsOfTheWindow(w.TopLevel());
  w.TakeWork();

  w.Click(LanguageButton(f, "en"));
  EXPECT_TRUE(LanguageButton(f, "en").Checked());
  EXPECT_EQ(f.Button7->Caption(), "To the program");
  EXPECT_EQ(f.Button1->Caption(), "Energy and l");
  EXPECT_EQ(f.Memo1->Lines()[1], " For every energy you set, the program solves");
  EXPECT_EQ(f.Edit1->Text(), " -3.4000000 eV");
  // The plots drawn again from the same numbers, under English headings: as the state is drawn in
  // English from the start.
  EXPECT_EQ(w.TakeWork(), (Work{.solverRuns = 1, .plots = 1}));
  const Study english = StudyOf(f);
  EXPECT_EQ(english.energy, study.energy);
  EXPECT_EQ(english.angularMomentum, study.angularMomentum);
  EXPECT_FALSE(english.wave == study.wave) << "the heading is English";
  EXPECT_EQ(english, StudyOfTheLink(f));
  EXPECT_TRUE(FragmentOf(f).ends_with("&ansicht=radial&sprache=en")) << FragmentOf(f);

  // And back: every German text and picture as it was.
  w.Click(LanguageButton(f, "de"));
  EXPECT_EQ(TextsOfTheWindow(w.TopLevel()), german);
  EXPECT_EQ(StudyOf(f), study);
  EXPECT_EQ(f.Edit1->Text(), " -3,4000000 eV");
}

// The orbital's grey values stay; its info line is composed again with the new words.
TEST_F(LanguageSwitchTest, TheOrbitalsRenderingStays) {
  WindowDriver w;
  TForm1& f = w.form;
  w.LeaveInfoPage();
  w.Click(*f.Button12);
  w.Click(*f.Button3);
  w.Click(*f.SpeedButton1);
  const ui::TPixels rendering = f.OrbitalRenderImage->Image();
  const ui::TPixels composed = f.PaintBox1->Picture();
  w.TakeWork();
  f.SwitchLanguage("en");
  EXPECT_TRUE(f.OrbitalRenderImage->Image() == rendering);
  EXPECT_FALSE(f.PaintBox1->Picture() == composed) << "the info line's heading is English";
  EXPECT_EQ(w.TakeWork(), (Work{.solverRuns = 1, .plots = 1, .compositions = 1}));
  f.SwitchLanguage("de");
  EXPECT_TRUE(f.PaintBox1->Picture() == composed);
  EXPECT_TRUE(f.OrbitalRenderImage->Image() == rendering);
}

TEST_F(LanguageSwitchTest, ALinkOpensInItsLanguage) {
  struct Case {
    const char* language;  // as the link names it
    const char* caption;   // Button1's caption then
    const char* written;   // the language the link of the state names then
    bool ignored;          // the notice names the part
  } cases[] = {
      {"en", "Energy and l", "en", false},
      {"de", "Energie und Drehimpuls", "de", false},
      {"fr", "Energie und Drehimpuls", "de", false},  // no catalog: German
      {"en_GB", "Energy and l", "en", false},         // the language of a country's catalog
      {"../../etc", "Energie und Drehimpuls", "de", true},
      {"EN", "Energie und Drehimpuls", "de", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    WindowDriver w;
    ScopedDialogs dialogs;
    w.form.OpenLink(std::string("#e=34-0-0-0&l=1&einheit=nm&ansicht=radial&sprache=") + c.language);
    EXPECT_EQ(w.form.Button1->Caption(), c.caption);
    EXPECT_EQ(FragmentOf(w.form),
              std::string("e=34-0-0-0&l=1&einheit=nm&ansicht=radial&sprache=") + c.written);
    EXPECT_EQ(dialogs.messages.size(), c.ignored ? 1u : 0u);
    EXPECT_EQ(w.form.Edit2->Text(), " 1");
    w.form.SwitchLanguage("de");
  }
}

}  // namespace
