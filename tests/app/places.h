#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <span>

// Where a control of the window lies: its parent and its geometry in the parent.
struct Place {
  const char* name;
  QWidget* control;
  QWidget* parent;
  QRect geometry;
};

inline void ExpectPlaces(std::span<const Place> places) {
  for (const Place& place : places) {
    EXPECT_EQ(place.control->parentWidget(), place.parent) << place.name;
    EXPECT_EQ(place.control->geometry(), place.geometry) << place.name;
  }
}
