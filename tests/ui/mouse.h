#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Sends a pointer move to the widget at (x, y) in its own pixels, with the given buttons held.
inline void MoveMouse(QWidget& widget, int x, int y, Qt::MouseButtons held = Qt::NoButton) {
  QMouseEvent event(QEvent::MouseMove, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)), Qt::NoButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}
