// The state as a link's fragment: written the same way every time, read back to the same state,
// and every part that cannot be read named and left at its start value.
#include "app/link/state_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using state_link::IgnoredNotice;
using state_link::OrbitalSettings;
using state_link::Quantity;
using state_link::ReadFragment;
using state_link::StateLink;
using state_link::Unit;
using state_link::View;
using state_link::WriteFragment;

// Sets the orbital view and its settings; sliders, L and PlotUnit keep their start values. `zoom`
// is a position in the list of zoom factors, not a factor: 4 is written as zoom=2 and 0 as
// zoom=10.
StateLink Orbitals(std::optional<Quantity> shown, int zoom, bool axis1, bool axis2, bool info,
                   Unit axisUnit) {
  StateLink state;
  state.Shown = View::Orbitals;
  // The values are matched to the fields by position, so reordering the three bool fields of
  // OrbitalSettings would still compile and silently mix up the axes and the info text.
  state.Orbital = OrbitalSettings{shown, zoom, axis1, axis2, info, axisUnit};
  return state;
}

struct WrittenCase {
  const char* name;
  StateLink state;
  // Without the leading hash, which the test adds before reading.
  std::string fragment;
};

// Compares the exact text, so the order of the parts is fixed as well. The orbital parts are
// written in the orbital view only, and an empty surface leaves out orbital= altogether instead of
// writing an empty value.
TEST(StateLinkTest, EveryStateIsWrittenAndReadBack) {
  StateLink radial;
  radial.Sliders = {136, 10, 98, 41};
  radial.Shown = View::Radial;
  StateLink density;
  density.Sliders = {5, 99, 0, 99};
  density.L = 4;
  density.PlotUnit = Unit::Bohr;
  density.Shown = View::Density;
  StateLink orbitals = Orbitals(Quantity::Density, 4, true, true, false, Unit::Bohr);
  orbitals.L = 2;
  const WrittenCase cases[] = {
      {"start", StateLink{}, "e=140-0-0-0&l=0&einheit=nm&ansicht=energie"},
      {"radial", radial, "e=136-10-98-41&l=0&einheit=nm&ansicht=radial"},
      {"density in a0", density, "e=5-99-0-99&l=4&einheit=a0&ansicht=dichte"},
      {"orbitals", orbitals,
       "e=140-0-0-0&l=2&einheit=nm&ansicht=orbitale&orbital=dichte&zoom=2&achse1=ja&achse2=ja&infotext=nein"
       "&achseneinheit=a0"},
      {"orbitals, empty surface", Orbitals(std::nullopt, 0, true, false, true, Unit::Nm),
       "e=140-0-0-0&l=0&einheit=nm&ansicht=orbitale&zoom=10&achse1=ja&achse2=nein&infotext=ja&achseneinheit="
       "nm"},
  };
  for (const WrittenCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteFragment(c.state), c.fragment);
    const auto read = ReadFragment("#" + c.fragment);
    EXPECT_EQ(read.State, c.state);
    // Holds for the start state too: AnyRead tells that a part was understood, not that it changed
    // something.
    EXPECT_TRUE(read.AnyRead);
    EXPECT_TRUE(read.Ignored.empty());
  }
}

TEST(StateLinkTest, PartsMayComeInAnyOrderAndMayBeLeftOut) {
  // The empty part between the two ampersands is skipped without being named. e=120 gives only the
  // first slider, and the missing positions become 0.
  const auto read = ReadFragment("ansicht=dichte&&l=3&e=120");
  StateLink expected;
  expected.Sliders = {120, 0, 0, 0};
  expected.L = 3;
  expected.Shown = View::Density;
  EXPECT_EQ(read.State, expected);
  EXPECT_TRUE(read.Ignored.empty());
}

struct BadCase {
  const char* name;
  std::string fragment;
  StateLink state;                   // what is taken
  bool anyRead;                      // whether anything is
  std::vector<std::string> ignored;  // the parts named
};

TEST(StateLinkTest, WhatCannotBeReadIsNamedAndLeftAtItsStartValue) {
  StateLink l2;
  l2.L = 2;
  StateLink farOut;
  // Twenty digits do not fit in 64 bits, so the first position stops at 1000000; 99999 lies below
  // that limit and is kept as it is.
  farOut.Sliders = {1000000, 99999, 0, 0};  // the sliders limit them
  // zoom=3 is no zoom factor and kugel no quantity, so both settings keep their start values,
  // while the good achse2=ja between them still counts.
  StateLink orbitalsPartly = Orbitals(std::nullopt, 0, true, false, true, Unit::Nm);
  orbitalsPartly.Orbital.Axis2 = true;
  // A part is taken whole or not at all: e=130-x-7 leaves the first slider at 140 although 130 is
  // readable. The first part with a key uses that key up even when its value is bad, so l=5&l=2
  // names both and L stays 0. Keys and values are case-sensitive, and the ignored parts are named
  // as they stand in the link, with percent codes left undecoded.
  const BadCase cases[] = {
      {"unknown key", "farbe=rot&l=2", l2, true, {"farbe=rot"}},
      {"l out of range, text", "l=5&l=2", StateLink{}, false, {"l=5", "l=2"}},
      {"a key twice: the first counts", "l=2&l=3", l2, true, {"l=3"}},
      {"empty value, no value", "einheit=&ansicht&l=2", l2, true, {"einheit=", "ansicht"}},
      {"a bad position among good ones", "e=130-x-7&l=2", l2, true, {"e=130-x-7"}},
      {"a fifth position", "e=130-0-7-0-5&l=2", l2, true, {"e=130-0-7-0-5"}},
      {"negative and empty positions", "e=-5--", StateLink{}, false, {"e=-5--"}},
      {"a trailing dash", "e=130-", StateLink{}, false, {"e=130-"}},
      {"huge numbers are limited, not wrapped", "e=99999999999999999999-99999", farOut, true, {}},
      {"orbital parts outside the orbital view", "zoom=2&achse2=ja&l=2", l2, true, {"zoom=2", "achse2=ja"}},
      {"bad orbital parts",
       "ansicht=orbitale&zoom=3&achse2=ja&orbital=kugel",
       orbitalsPartly,
       true,
       {"zoom=3", "orbital=kugel"}},
      {"wrong case", "Ansicht=Radial&L=1", StateLink{}, false, {"Ansicht=Radial", "L=1"}},
      {"markup", "<img src=x onerror=alert(1)>", StateLink{}, false, {"<img src=x onerror=alert(1)>"}},
      {"percent-encoded markup", "%3Cscript%3E=1", StateLink{}, false, {"%3Cscript%3E=1"}},
      {"empty", "", StateLink{}, false, {}},
      {"only a hash", "#", StateLink{}, false, {}},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadFragment(c.fragment);
    EXPECT_EQ(read.State, c.state);
    EXPECT_EQ(read.AnyRead, c.anyRead);
    // Compared as a list, so the parts must be named in the order of the link.
    EXPECT_EQ(read.Ignored, c.ignored);
  }
}

// The link has 1 + 20000 + 2 = 20003 parts. Only l=2 is taken, so 20002 are ignored, including
// those too far back to be read. The notice quotes the first four and counts the rest: 20002 − 4 =
// 19998.
TEST(StateLinkTest, AVeryLongLinkIsReadInBoundedTime) {
  std::string fragment = "l=2";
  for (int i = 0; i < 20000; ++i) fragment += "&x=" + std::to_string(i);
  // Had the e part been read, its digits would have been limited to 1000000; the first slider
  // staying at 140 shows that it was not.
  fragment += "&l=3&e=" + std::string(100000, '9');
  const auto read = ReadFragment(fragment);
  EXPECT_EQ(read.State.L, 2);
  EXPECT_EQ(read.State.Sliders[0], 140);  // parts beyond the 64th are not read
  EXPECT_EQ(read.Ignored.size(), 20002u);
  const std::string notice = IgnoredNotice(read.Ignored);
  EXPECT_EQ(notice, "Aus dem Link nicht übernommen: „x=0“, „x=1“, „x=2“, „x=3“ und 19998 weitere.");
}

TEST(StateLinkTest, TheNoticeIsOneShortLineOfText) {
  EXPECT_EQ(IgnoredNotice({}), "");
  EXPECT_EQ(IgnoredNotice({"zoom=12"}), "Aus dem Link nicht übernommen: „zoom=12“.");
  // The second argument holds the slider positions after limiting. It gets a sentence of its own,
  // which follows the one on ignored parts when there are both.
  EXPECT_EQ(IgnoredNotice({}, "150-99-0-0"), "Auf den Bereich der Schieberegler begrenzt: e=150-99-0-0.");
  EXPECT_EQ(IgnoredNotice({"l=7"}, "5-0-0-0"),
            "Aus dem Link nicht übernommen: „l=7“. Auf den Bereich der Schieberegler begrenzt: e=5-0-0-0.");
  // Control characters cannot break the line, and a long part is shortened by whole characters.
  EXPECT_EQ(state_link::Shown("a\nb\tc\x7f"), "a?b?c?");
  EXPECT_EQ(state_link::Shown(std::string(40, 'x')), std::string(32, 'x') + "…");
  // 31 + 2 = 33 characters, one more than the 32 that are kept. The 32nd is an ä of two bytes in
  // UTF-8, so a cut after 32 bytes would split it.
  EXPECT_EQ(state_link::Shown(std::string(31, 'x') + "ää"), std::string(31, 'x') + "ä…");
}

// Only the first hash separates, so later ones stay in the fragment. Text without a hash is
// returned whole if it is a bare fragment, but an address without one has an empty fragment.
TEST(StateLinkTest, TheFragmentIsWhatFollowsTheFirstHash) {
  EXPECT_EQ(state_link::FragmentOf("https://example.org/velmorat/#l=2&e=5"), "l=2&e=5");
  EXPECT_EQ(state_link::FragmentOf("#l=2"), "l=2");
  EXPECT_EQ(state_link::FragmentOf("l=2"), "l=2");
  EXPECT_EQ(state_link::FragmentOf("a#b#c"), "b#c");
  EXPECT_EQ(state_link::FragmentOf("https://example.org/velmorat/"), "");
}

}  // namespace
