#include "application.h"

#include <QCoreApplication>

namespace ui {

void ProcessMessages() { QCoreApplication::processEvents(); }

}  // namespace ui
