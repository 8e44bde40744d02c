#pragma once

// Form1's controls as the form table (form/form_layout.h) lays them out: the
// captions, the boxes of the fields, the row labels, the buttons and the frame
// lines, each at its place in its colours and font. They are only built and
// drawn here; the design window attaches nothing else to them than its fields
// and its commands, so the table's look stays apart from what the window does.

#include "form/form_layout.h"

#include <QIcon>

#include <string_view>

class QPainter;
class QPalette;
class QPushButton;
class QWidget;

namespace eidesign::ui {

class WindowFields;

/// Names `widget` as the control `name` and puts it at `twips`.
void placeControl(QWidget& widget, std::string_view name, const TwipsRect& twips);
/// The arrow of a drop-down box as the style draws it, 8 px square.
QIcon dropDownArrow();
/// Builds the table's captions, drop-down and text boxes, row labels and buttons on
/// `window`, each field's box attached to `fields`; results are read-only and Tab passes
/// them by.
void createTableControls(QWidget& window, WindowFields& fields);
/// The button of `window` that the table gives `command`.
QPushButton& tableButton(const QWidget& window, Command command);
/// Makes Tab walk `window` in the table's order, with the given core after the regulation
/// and the Fix button after Calculate.
void setTableTabOrder(QWidget& window);
/// Draws the table's lines with `painter` in the window's `palette`.
void paintTableLines(QPainter& painter, const QPalette& palette);

} // namespace eidesign::ui
