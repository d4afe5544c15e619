#pragma once

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QWidget>

namespace ui {

// What a screen reader learns of a control beyond what the toolkit tells of its widget kind.
//
// The toolkit derives a widget's role from its class and a few of its settings, and gets some of
// ours wrong: a radio button whose group the program keeps itself reports itself as a check box,
// a panel or a paint surface as a plain client area. A control kind states its true role here.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// Names the scroll bars of a scrolling area, which the toolkit leaves unnamed.
void NameScrollBars(QAbstractScrollArea& area);

// Tells assistive technology that `widget` now shows something new, `value`, as a change of its value.
void AnnounceValueChange(QWidget& widget, const QString& value);

// Gives `widget` its own accessible description; while it tells an announcement (ui::Announce),
// the description comes back only now, told as the widget's news.
void SetOwnDescription(QWidget& widget, const QString& description);

// Announcements not yet told are dropped: the window that made them closes.
void DropAnnouncements();

}  // namespace ui
