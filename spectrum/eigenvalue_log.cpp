/*
 * Collects solver runs into brackets around eigenvalues. Note turns a run's node count and l into
 * n, keeps the closest energy on each side of that state, and writes a bracket once both sides
 * exist in the right order. brackets_ stays sorted by n and then l, which Note's binary search
 * depends on, and Restore rebuilds sides_ from the brackets so that later runs continue from them.
 */
#include "eigenvalue_log.h"

#include <algorithm>
#include <string>

namespace spectrum {

namespace {

// The sliders' range: −0,5 eV to −15,0999999 eV.
constexpr EnergyUnits kShallowest = -5000000;
constexpr EnergyUnits kDeepest = -150999999;

// The digits the energy box shows after the minus sign: the integer part, then 7 decimals.
std::string DigitsOf(EnergyUnits energy) {
  const std::string digits = std::to_string(-static_cast<std::int64_t>(energy));
  // At least eight digits, so the integer part is never empty: -5000000 gives "05000000", a 0
  // before the seven decimals.
  return digits.size() < 8 ? std::string(8 - digits.size(), '0') + digits : digits;
}

bool IsOrdered(const LevelBracket& a, const LevelBracket& b) { return a.N != b.N ? a.N < b.N : a.L < b.L; }

}  // namespace

EnergyUnits EnergyOfSliders(std::int32_t scrollBar2, std::int32_t scrollBar3, std::int32_t scrollBar4,
                            std::int32_t scrollBar5) {
  // Positions 136, 10, 98 and 43 give 136000000 + 100000 + 9800 + 43, negated to -136109843.
  return -(scrollBar2 * 1000000 + scrollBar3 * 10000 + scrollBar4 * 100 + scrollBar5);
}

int DecimalsFixed(const LevelBracket& bracket) {
  const std::string lower = DigitsOf(bracket.Lower);
  const std::string upper = DigitsOf(bracket.Upper);
  if (lower.size() != upper.size()) return 0;
  const std::size_t integerDigits = lower.size() - 7;
  // For 136109843 and 136109842 the first difference is at index 8; less the 2 integer digits,
  // that leaves 6 decimals.
  const auto differ = std::mismatch(lower.begin(), lower.end(), upper.begin()).first - lower.begin();
  if (static_cast<std::size_t>(differ) <= integerDigits) return 0;
  return static_cast<int>(static_cast<std::size_t>(differ) - integerDigits);
}

bool IsPossible(const LevelBracket& bracket) {
  return bracket.N >= 1 && bracket.N <= kHighestN && bracket.L >= 0 && bracket.L < bracket.N &&
         bracket.Lower >= kDeepest && bracket.Upper <= kShallowest && bracket.Lower < bracket.Upper;
}

bool EigenvalueLog::Note(int l, EnergyUnits energy, const solver::WaveShape& shape) {
  if (l < 0 || l >= kLCount || shape.EndSign() == 0) return false;
  const int n = shape.Nodes() + l + 1;
  if (n > kHighestN) return false;
  // n is 1 to kHighestN here, so row 0 of the table stays unused.
  Sides& sides = sides_[static_cast<std::size_t>(n)][static_cast<std::size_t>(l)];
  // A run whose tail crossed lies above the eigenvalue; one that turned away lies below it.
  if (shape.TailCrossed()) {
    if (sides.Above && *sides.Above <= energy) return false;
    sides.Above = energy;
  } else {
    if (sides.Below && *sides.Below >= energy) return false;
    sides.Below = energy;
  }
  if (!sides.Below || !sides.Above || *sides.Below >= *sides.Above) return false;

  const LevelBracket bracket{n, l, *sides.Below, *sides.Above};
  const auto place = std::lower_bound(brackets_.begin(), brackets_.end(), bracket, IsOrdered);
  // The sides only ever move closer, so a bracket of a state already found is always narrower.
  if (place != brackets_.end() && place->N == n && place->L == l) {
    *place = bracket;
  } else {
    brackets_.insert(place, bracket);
  }
  return true;
}

std::optional<LevelBracket> EigenvalueLog::BracketOf(int n, int l) const {
  for (const LevelBracket& bracket : brackets_) {
    if (bracket.N == n && bracket.L == l) return bracket;
  }
  return std::nullopt;
}

void EigenvalueLog::Restore(std::vector<LevelBracket> brackets) {
  sides_ = {};
  std::sort(brackets.begin(), brackets.end(), IsOrdered);
  for (const LevelBracket& bracket : brackets) {
    // N and L index the table directly, so the brackets must already satisfy IsPossible.
    Sides& sides = sides_[static_cast<std::size_t>(bracket.N)][static_cast<std::size_t>(bracket.L)];
    sides.Below = bracket.Lower;
    sides.Above = bracket.Upper;
  }
  brackets_ = std::move(brackets);
}

}  // namespace spectrum
