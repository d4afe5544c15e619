// The state as a link: the fragment the window writes after real actions, the window opened with
// it reaching the same pictures, flags and controls through its handlers, the link given at the
// start, and links that cannot be read whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/link/state_link.h"
#include "dialogs.h"
#include "platform/ui/address.h"
#include "waiting.h"
#include "window_driver.h"

namespace {

using Step = std::function<void(WindowDriver&)>;

// What a user sees and what the handlers keep: the pictures on view, the energy, the views, the
// enabled buttons and the flags that decide what the next action does. (A picture under a closed
// panel is out of every link: the next view that shows its surface draws it anew.)
struct Seen {
  ui::TPixels wave, distribution, orbital;
  // The texts as the edit fields show them, so the leading space and the decimal sign count in the
  // comparison: slider position 34 reads " -3,4000000 eV" with a comma as separator.
  std::string energy, l;
  bool info, distributionView, orbitalView, overlays, button1, button3, button18;
  bool radialMode;
  int angularMomentum;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// The values fill Seen by position. Both windows are read through this one function, so two flags
// swapped here would still compare equal and no test would notice; a new field needs its value at
// the same place in the list.
Seen SeenIn(TForm1& f) {
  // The orbital view takes precedence: while Panel1 is visible the distribution counts as an empty
  // picture even if Panel9 is visible too, and without it the orbital does. An empty picture
  // equals an empty picture, so a hidden surface cannot fail the comparison.
  const bool orbitals = f.Panel1->Visible();
  return {f.PaintBox2->Picture(),
          f.Panel9->Visible() && !orbitals ? f.PaintBox3->Picture() : ui::TPixels{},
          orbitals ? f.PaintBox1->Picture() : ui::TPixels{},
          f.Edit1->Text(),
          f.Edit2->Text(),
          f.Panel6->Visible(),
          f.Panel9->Visible(),
          f.Panel1->Visible(),
          f.Panel5->Visible(),
          f.Button1->Enabled(),
          f.Button3->Enabled(),
          f.Button18->Enabled(),
          f.State().RadialModeSelected,
          f.State().AngularMomentumL};
}

std::string FragmentOf(TForm1& f) { return state_link::WriteFragment(f.LinkState()); }

// The control is named by a pointer to the form's member, not by its address, because the steps
// are put into the table before a window exists; each step looks the control up in the window it
// is run on. The template covers buttons, radio buttons and check boxes alike.
template <class Control>
Step Click(Control* TForm1::*control) {
  return [control](WindowDriver& w) { w.Click(*(w.form.*control)); };
}
// Positions come back in the link's e part: ScrollBar2 is its first number, ScrollBar3 its second
// and ScrollBar5 its fourth. Moving ScrollBar2 to 136 and ScrollBar3 to 4 gives e=136-4-0-0; an
// untouched ScrollBar2 gives 140.
Step Slider(ui::TScrollBar* TForm1::*bar, int position) {
  return [bar, position](WindowDriver& w) { w.MoveSlider(*(w.form.*bar), position); };
}

struct RoundTrip {
  const char* name;
  std::vector<Step> actions;
  // The expected fragment without its language part, which the test appends for all cases.
  std::string fragment;
};

TEST(LinkTest, TheStateAfterRealActionsRoundTripsThroughItsLink) {
  const Step leave = [](WindowDriver& w) { w.LeaveInfoPage(); };
  const RoundTrip cases[] = {
      {"energy setting",
       {leave, Slider(&TForm1::ScrollBar2, 136), Slider(&TForm1::ScrollBar3, 4),
        Click(&TForm1::RadioButton9)},
       "e=136-4-0-0&l=2&einheit=nm&ansicht=energie"},
      {"radial probability in a0",
       {leave, Slider(&TForm1::ScrollBar2, 34), Click(&TForm1::RadioButton13), Click(&TForm1::Button5)},
       "e=34-0-0-0&l=0&einheit=a0&ansicht=radial"},
      {"density",
       {leave, Slider(&TForm1::ScrollBar5, 3), Click(&TForm1::Button12)},
       "e=140-0-0-3&l=0&einheit=nm&ansicht=dichte"},
      {"3d orbital, density at zoom 2 with axis 2",
       {leave, Click(&TForm1::RadioButton10), Slider(&TForm1::ScrollBar2, 15), Click(&TForm1::Button12),
        Click(&TForm1::Button3), Click(&TForm1::SpeedButton1), Click(&TForm1::RadioButton5),
        Click(&TForm1::CheckBox2)},
       "e=15-0-0-0&l=3&einheit=nm&ansicht=orbitale&orbital=dichte&zoom=2&achse1=ja&achse2=ja&infotext=ja"
       "&achseneinheit=nm"},
      {"radial orbital without info text, axes in a0, zoom 1",
       {leave, Click(&TForm1::RadioButton8), Click(&TForm1::Button5), Click(&TForm1::Button3),
        Click(&TForm1::SpeedButton2), Click(&TForm1::CheckBox3), Click(&TForm1::RadioButton15),
        Click(&TForm1::RadioButton6)},
       "e=140-0-0-0&l=1&einheit=nm&ansicht=orbitale&orbital=radial&zoom=1&achse1=ja&achse2=nein&infotext=nein"
       "&achseneinheit=a0"},
      {"orbital surface cleared after a zoom",
       {leave, Click(&TForm1::Button5), Click(&TForm1::Button3), Click(&TForm1::RadioButton3),
        Click(&TForm1::Button4)},
       "e=140-0-0-0&l=0&einheit=nm&ansicht=orbitale&zoom=6&achse1=ja&achse2=nein&infotext=ja&achseneinheit="
       "nm"},
      {"back from the orbitals",
       {leave, Click(&TForm1::Button12), Click(&TForm1::Button3), Click(&TForm1::SpeedButton1),
        Click(&TForm1::Button9)},
       "e=140-0-0-0&l=0&einheit=nm&ansicht=radial"},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    WindowDriver acted;
    // The steps run in the order of the table, and leaving the info page comes first.
    for (const Step& step : c.actions) step(acted);
    const std::string fragment = FragmentOf(acted.form);
    EXPECT_EQ(fragment, c.fragment + "&sprache=de");  // every link names the language of its words
    const Seen expected = SeenIn(acted.form);

    WindowDriver opened;
    ScopedDialogs dialogs;
    // A whole address goes in here, while the cases of the next test begin at the "#" or have
    // none; OpenLink has to take all these forms.
    opened.form.OpenLink("https://velmorat.example/#" + fragment);
    EXPECT_TRUE(dialogs.messages.empty());
    // EXPECT_TRUE, as Seen has no stream operator and a failed EXPECT_EQ could only dump its
    // bytes.
    EXPECT_TRUE(SeenIn(opened.form) == expected);
    // Written again from the opened window, the fragment must match to the letter, which also
    // covers link parts that Seen does not hold, such as the unit.
    EXPECT_EQ(FragmentOf(opened.form), fragment);
  }
}

struct BadLink {
  const char* name;
  std::string link;
  std::string sameAs;  // the link of what could be read; empty: the start, info page on top
  std::string notice;
};

// What can be read still takes effect: e=999-100-0-7 is limited to 150-99-0-7 and the density view
// opens all the same. Several unread parts share one notice, and the empty part between two "&" is
// not mentioned.
TEST(LinkTest, WhatALinkCannotSayIsLeftAtTheStartAndNamed) {
  const BadLink cases[] = {
      {"unknown key", "#farbe=rot&l=2&ansicht=radial", "#l=2&ansicht=radial",
       "Aus dem Link nicht übernommen: „farbe=rot“."},
      {"positions beyond the sliders", "#e=999-100-0-7&ansicht=dichte", "#e=150-99-0-7&ansicht=dichte",
       "Auf den Bereich der Schieberegler begrenzt: e=150-99-0-7."},
      {"below the first slider", "#e=0", "#e=5", "Auf den Bereich der Schieberegler begrenzt: e=5-0-0-0."},
      {"text and empty parts", "#l=zwei&&einheit=&ansicht=orbitale&zoom=2", "#ansicht=orbitale&zoom=2",
       "Aus dem Link nicht übernommen: „l=zwei“, „einheit=“."},
      {"markup", "#<img src=x onerror=alert(1)>", "",
       "Aus dem Link nicht übernommen: „<img src=x onerror=alert(1)>“."},
      {"nothing readable", "velmorat.txt", "", "Aus dem Link nicht übernommen: „velmorat.txt“."},
      {"empty", "", "", ""},
  };
  for (const BadLink& c : cases) {
    SCOPED_TRACE(c.name);
    WindowDriver expected;
    // With an empty sameAs OpenLink is not called at all, so the opened window is compared with an
    // untouched one. A sameAs link has to be readable whole, since the dialogs are replaced only
    // further down.
    if (!c.sameAs.empty()) expected.form.OpenLink(c.sameAs);

    WindowDriver opened;
    ScopedDialogs dialogs;
    opened.form.OpenLink(c.link);
    EXPECT_TRUE(SeenIn(opened.form) == SeenIn(expected.form));
    // An empty notice means that no message appears, not a message without text.
    EXPECT_EQ(dialogs.messages, c.notice.empty() ? std::vector<std::string>{} : std::vector{c.notice});
  }
}

TEST(LinkTest, TheLinkGivenAtTheStartOpensOnceTheWindowIsActive) {
  // Laid out like the arguments of main, with the closing null pointer. The cast below only fits
  // that signature; the texts are literals and must not be written to.
  const char* const arguments[] = {"velmorat", "https://velmorat.example/#e=34&l=1&ansicht=radial", nullptr};
  const std::string link = ui::StartLink(2, const_cast<char**>(arguments));
  EXPECT_EQ(link, arguments[1]);
  // The link still stands at index 1, so this shows that the count decides and not the array's
  // end.
  EXPECT_EQ(ui::StartLink(1, const_cast<char**>(arguments)), "");

  TForm1 form;
  // The link is handed over before Show and opened later from the event loop, hence the wait for
  // the distribution panel before anything else is checked.
  form.SetStartLink(link);
  form.Show();
  ASSERT_TRUE(Eventually([&] { return form.Panel9->Visible(); }));
  EXPECT_FALSE(form.Panel6->Visible());
  EXPECT_EQ(FragmentOf(form), "e=34-0-0-0&l=1&einheit=nm&ansicht=radial&sprache=de");
}

}  // namespace
