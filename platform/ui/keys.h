#pragma once

namespace ui {

// The keys the controls answer, as every platform's backend reports them: the classic virtual-key
// numbers, so that a key the controls do not know keeps a number of its own.
enum class TKey : int {
  Tab = 9,
  Enter = 13,
  Escape = 27,
  Space = 32,
  PageUp = 33,
  PageDown = 34,
  End = 35,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Menu = 93,
  F10 = 121,
};

// The modifier keys held with a key.
class TShiftState {
 public:
  enum TShift : unsigned { ssShift = 1, ssCtrl = 2, ssAlt = 4 };

  constexpr TShiftState() = default;
  // Implicit: a single modifier is a state of its own (key->shift == TShiftState::ssShift).
  constexpr TShiftState(TShift shift) : bits_(shift) {}

  constexpr bool Contains(TShift shift) const { return (bits_ & shift) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TShiftState operator|(TShiftState other) const { return TShiftState(bits_ | other.bits_); }
  friend constexpr bool operator==(TShiftState, TShiftState) = default;

 private:
  constexpr explicit TShiftState(unsigned bits) : bits_(bits) {}
  unsigned bits_ = 0;
};

}  // namespace ui
