#pragma once

#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/ui/control.h"
#include "platform/ui/qt/native_control.h"

// Sends a pointer move to the control at (x, y) in its own pixels, with the given buttons held.
inline void MoveMouse(ui::TControl& control, int x, int y, Qt::MouseButtons held = Qt::NoButton) {
  QWidget& widget = ui::WidgetOf(control);
  QMouseEvent event(QEvent::MouseMove, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)), Qt::NoButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}
