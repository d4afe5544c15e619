#pragma once

#include "platform/rtl/extended.h"

namespace solver {

// Physical and numerical constants of the radial Schrödinger equation, each an exact 80-bit value.
namespace constants {

using rtl::Extended;

// h in J·s: one unit in the last place below the extended number nearest to 6.62606876e-34,
// 6.6260687599999999997e-34.
inline constexpr Extended PlanckConstant = 0xd.c305be91e1aa3e5p-114L;

// mₑ in kg.
inline constexpr Extended ElectronMass = 9.10938188e-31L;

// e in coulomb.
inline constexpr Extended ElementaryCharge = 1.602176462e-19L;

// π, the extended number nearest to pi.
inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;

// 8π² as the extended product 8 × π × π: 78.956835208714868955, one unit in the last place
// above the extended number nearest to 8π².
inline constexpr Extended EightPiSquared = 0x9.de9e64df22ef2d3p+3L;

// 4π, the extended number nearest to it: 12.566370614359172954.
inline constexpr Extended FourPi = 0xc.90fdaa22168c235p+0L;

// e²/(4πε₀) in J·m, a stored constant.
inline constexpr Extended CoulombTerm = 2.3070770558995922454e-28L;

// Masses in kg used in the centrifugal term for l = 1 and l = 2 above 1.0 eV of binding energy.
inline constexpr Extended CentrifugalMassL1 = 9.11635966652008e-31L;
inline constexpr Extended CentrifugalMassL2 = 9.1150296967656e-31L;

// Energy in eV per step of ScrollBar2, ScrollBar3, ScrollBar4 and ScrollBar5.
inline constexpr Extended EnergyWeight2 = 0.1L;
inline constexpr Extended EnergyWeight3 = 0.001L;
inline constexpr Extended EnergyWeight4 = 1e-5L;
inline constexpr Extended EnergyWeight5 = 1e-7L;

// The negated elementary charge as one constant: converts eV into J of a bound (negative) energy.
inline constexpr Extended NegativeElementaryCharge = -1.602176462e-19L;

}  // namespace constants

}  // namespace solver
