#pragma once

#include <cstdint>

#include "platform/rtl/extended.h"

namespace solver {

// The shape of one run's curve, taken from Ψ at the first step of each pixel column (the samples
// the plots and orbitals are made of): how often it crosses the axis, where it last crossed and
// last turned, and on which side it ends.
//
// Near an eigenvalue with k nodes the run on the lower side crosses the axis k times and turns
// away after its last lobe; the run on the upper side crosses once more, in its tail, and runs
// away from the axis without turning again. A crossing after the curve's last turn is therefore
// the tail's, not a node.
class WaveShape {
 public:
  // Ψ of the next sampled column, columns in increasing order.
  void Add(std::int32_t column, rtl::Extended psi) {
    const std::int8_t sign = psi > 0 ? 1 : psi < 0 ? -1 : 0;
    if (sign != 0) {
      if (endSign_ != 0 && sign != endSign_) {
        ++crossings_;
        lastCrossing_ = column;
      }
      endSign_ = sign;
    }
    if (sampled_) {
      const std::int8_t direction = psi > lastPsi_ ? 1 : psi < lastPsi_ ? -1 : 0;
      if (direction != 0) {
        if (direction_ != 0 && direction != direction_) lastTurn_ = column - 1;
        direction_ = direction;
      }
    }
    lastPsi_ = psi;
    sampled_ = true;
  }

  // Sign changes of Ψ from column to column.
  std::int32_t Crossings() const { return crossings_; }
  // The nodes before the tail: the crossings, without one that comes after the last turn.
  std::int32_t Nodes() const { return TailCrossed() ? crossings_ - 1 : crossings_; }
  // Whether the last crossing was the tail's: it comes after the curve's last turn.
  bool TailCrossed() const { return crossings_ > 0 && lastCrossing_ > lastTurn_; }
  // +1 when the last sample lies below the axis line (Ψ > 0), −1 above it, 0 before any sample.
  std::int8_t EndSign() const { return endSign_; }
  std::int32_t LastCrossingColumn() const { return lastCrossing_; }
  std::int32_t LastTurnColumn() const { return lastTurn_; }

 private:
  std::int32_t crossings_ = 0;
  std::int32_t lastCrossing_ = -1;
  std::int32_t lastTurn_ = -1;
  std::int8_t endSign_ = 0;
  std::int8_t direction_ = 0;
  bool sampled_ = false;
  rtl::Extended lastPsi_ = 0;
};

}  // namespace solver
