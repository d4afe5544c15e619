/*
 * Splits a Qt key event into the two parts the controls' rules work with: KeyOf gives the key,
 * ShiftOf the modifiers held with it.
 */
#pragma once

#include <QKeyEvent>
#include <optional>

#include "platform/ui/keys.h"

namespace ui {

// Qt's key as the controls' rules know it; none for a key they do not know.
inline std::optional<TKey> KeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, Backtab. Both become Tab here, so the direction
    // can be told only from ssShift in ShiftOf.
    case Qt::Key_Backtab:
      return TKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TKey::Enter;
    case Qt::Key_Escape:
      return TKey::Escape;
    case Qt::Key_Space:
      return TKey::Space;
    case Qt::Key_PageUp:
      return TKey::PageUp;
    case Qt::Key_PageDown:
      return TKey::PageDown;
    case Qt::Key_End:
      return TKey::End;
    case Qt::Key_Home:
      return TKey::Home;
    case Qt::Key_Left:
      return TKey::Left;
    case Qt::Key_Up:
      return TKey::Up;
    case Qt::Key_Right:
      return TKey::Right;
    case Qt::Key_Down:
      return TKey::Down;
    case Qt::Key_Menu:
      return TKey::Menu;
    case Qt::Key_F10:
      return TKey::F10;
    default:
      return std::nullopt;
  }
}

// Modifiers add up: Ctrl+Shift gives ssShift and ssCtrl together. Others, such as the keypad or
// Meta flag, are dropped.
inline TShiftState ShiftOf(const QKeyEvent& event) {
  TShiftState shift;
  if (event.modifiers() & Qt::ShiftModifier) shift = shift | TShiftState::ssShift;
  if (event.modifiers() & Qt::ControlModifier) shift = shift | TShiftState::ssCtrl;
  if (event.modifiers() & Qt::AltModifier) shift = shift | TShiftState::ssAlt;
  return shift;
}

}  // namespace ui
