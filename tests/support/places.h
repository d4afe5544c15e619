#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <span>

#include "platform/ui/control.h"

// Where a control of the window lies: its parent and its place and size in the parent.
struct Place {
  const char* name;
  ui::TControl* control;
  ui::TControl* parent;
  QRect geometry;
};

inline void ExpectPlaces(std::span<const Place> places) {
  for (const Place& place : places) {
    const ui::TControl& control = *place.control;
    EXPECT_EQ(control.Parent(), place.parent) << place.name;
    EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()), place.geometry)
        << place.name;
  }
}
