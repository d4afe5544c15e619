#pragma once

// A state of the program as the fragment of a link (the part after '#'), for example
//   e=136-10-98-41&l=0&einheit=nm&ansicht=radial&terme=1s136109843-1&sprache=de
// The keys are short German words; docs/using.md lists them. Reading never fails: what cannot be
// read is left at its start value and named, so the window can say what it ignored. Nothing here
// knows the window: the window fills a StateLink from its controls and reaches a read one through
// its own handlers.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spectrum/eigenvalue_log.h"

namespace state_link {

enum class Unit { Nm, Bohr };  // nm or a₀
enum class View { Energy, Density, Radial, Orbitals, TermScheme };
enum class Quantity { Density, Radial };

// The orbital panel: the quantity its surface shows (none while it is empty), the zoom button
// (0 is the widest view, 5 the strongest magnification), the overlays and their axis unit.
struct OrbitalSettings {
  std::optional<Quantity> Shown;
  int Zoom = 0;
  bool Axis1 = true;
  bool Axis2 = false;
  bool InfoText = true;
  Unit AxisUnit = Unit::Nm;

  bool operator==(const OrbitalSettings&) const = default;
};

// The start state of the program behind its info page.
struct StateLink {
  std::array<int, 4> Sliders{140, 0, 0, 0};  // positions of the four energy sliders, coarse first
  int L = 0;
  Unit PlotUnit = Unit::Nm;
  View Shown = View::Energy;
  OrbitalSettings Orbital;                  // read and written in the orbital view only
  std::vector<spectrum::LevelBracket> Log;  // the student's term scheme, in its view only
  std::string Language;                     // the words' language ("de", "en", …); "": not named

  bool operator==(const StateLink&) const = default;
};

// The zoom factors of the six zoom buttons, as a link names them.
inline constexpr std::array<int, 6> kZoomFactors{10, 8, 6, 4, 2, 1};

// What was read from a fragment: the state, whether any part of it could be read, and each part
// that could not (as it stood, shortened for the notice).
struct ReadResult {
  StateLink State;
  bool AnyRead = false;
  std::vector<std::string> Ignored;
};

// The fragment of the state; the same state always gives the same text.
std::string WriteFragment(const StateLink& state);

// Reads a fragment, with or without its '#'. Numbers are taken as they stand (a slider position
// beyond its range is for the slider to limit); each part that cannot be read is ignored.
ReadResult ReadFragment(std::string_view fragment);

// The fragment of a link as a user gives it: the text after the first '#'; without one, nothing for
// an address ("https://…/") and all of it for anything else (the fragment alone).
std::string_view FragmentOf(std::string_view link);

// A part of a link as the notice shows it: control characters replaced, long parts shortened.
std::string Shown(std::string_view part);

// The one line that tells the user what was ignored, and where the sliders limited the positions of
// the link, the positions they took; empty when neither happened.
std::string IgnoredNotice(const std::vector<std::string>& ignored, const std::string& limitedTo = {});

}  // namespace state_link
