#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/wave_shape.h"

namespace spectrum {

// An energy as the sliders set it, in units of 10⁻⁷ eV: −136109843 is −13,6109843 eV. The four
// sliders' positions are its digits, so it is exact and the same on every processor.
using EnergyUnits = std::int32_t;

// The energy of the slider positions (tenths of an eV, then two further decimals each).
EnergyUnits EnergyOfSliders(std::int32_t scrollBar2, std::int32_t scrollBar3, std::int32_t scrollBar4,
                            std::int32_t scrollBar5);

// The highest n whose levels the sliders reach (down to −0,5 eV), and how many states (n, l) that
// makes: n = 1 … 5, l = 0 … n − 1.
inline constexpr int kHighestN = 5;
inline constexpr int kStatesInRange = kHighestN * (kHighestN + 1) / 2;
// l runs from 0 to 4 (s, p, d, f, g).
inline constexpr int kLCount = 5;

// An eigenvalue the student has bracketed: the energies of two runs of the same l that end on
// opposite sides of the axis with the same number of nodes before their tails.
struct LevelBracket {
  int N = 1;
  int L = 0;
  EnergyUnits Lower = 0;  // the run below the eigenvalue
  EnergyUnits Upper = 0;  // the run above it

  bool operator==(const LevelBracket&) const = default;
};

// The decimals of the energy that both ends of the bracket share, as the energy box writes them
// (0 to 7): −13,6109843 and −13,6109842 share −13,610984, six decimals.
int DecimalsFixed(const LevelBracket& bracket);

// Whether the bracket could come from the sliders: n 1 … 5, l below n, both ends within the
// sliders' range and the lower end below the upper.
bool IsPossible(const LevelBracket& bracket);

// The student's log of eigenvalues found by hand. Every solver run is noted with its l, energy and
// curve shape; a run on the lower side of an eigenvalue (no tail crossing: it turns away after its
// last lobe) and one on the upper side (its tail crosses the axis once more) with the same n make a
// bracket, and a narrower bracket replaces the one before. The log never runs the solver itself.
class EigenvalueLog {
 public:
  // Notes a run; true when a bracket is new or narrower.
  bool Note(int l, EnergyUnits energy, const solver::WaveShape& shape);

  // The brackets found, n first, then l.
  const std::vector<LevelBracket>& Brackets() const { return brackets_; }
  std::optional<LevelBracket> BracketOf(int n, int l) const;
  int Found() const { return static_cast<int>(brackets_.size()); }

  // Sets the log to these brackets (read from a file or a link), forgetting every run noted.
  void Restore(std::vector<LevelBracket> brackets);
  void Clear() { Restore({}); }

 private:
  // The runs nearest to each state's eigenvalue from below and from above, noted so far.
  struct Sides {
    std::optional<EnergyUnits> Below;
    std::optional<EnergyUnits> Above;
  };
  std::array<std::array<Sides, kLCount>, kHighestN + 1> sides_{};
  std::vector<LevelBracket> brackets_;
};

}  // namespace spectrum
