#include "ui/form_controls.h"

#include "form/field_names.h"
#include "session/design_session.h"
#include "ui/caption.h"
#include "ui/window_fields.h"
#include "ui/window_fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <optional>
#include <stdexcept>
#include <vector>

namespace eidesign::ui {
namespace {

QRect pixelRect(const TwipsRect& place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width),
            toPixels(place.height)};
}

// The colour a control shows for `colour`, or `standard` when the row leaves it to the style.
QColor resolve(const Colour& colour, const QColor& standard, const QPalette& palette) {
    switch (colour.source) {
    case ColourSource::Standard:
        return standard;
    case ColourSource::WindowColour:
        // The window colour of the original system is the white of text
        // windows, which Qt calls Base; Qt's Window is the grey of dialogs.
        return palette.color(QPalette::Base);
    case ColourSource::Rgb:
        return {colour.r, colour.g, colour.b};
    }
    return standard;
}

Qt::Alignment alignmentOf(Align align) {
    return (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

QString translated(const char* sourceText) {
    return QCoreApplication::translate(kFormContext, sourceText);
}

// What a screen reader says of a box: its name in words, not its control name.
void nameForScreenReaders(QWidget& widget, std::string_view field) {
    const std::optional<FieldNameRow> row = fieldNameRow(field);
    if (!row)
        return;
    QString name = translated(row->name);
    if (!row->winding.empty())
        name = name.arg(toQString(row->winding));
    widget.setAccessibleName(name);
}

Field fieldNamed(std::string_view name) {
    const std::optional<Field> field = fieldByName(name);
    if (!field)
        throw std::logic_error("the window lays out a field the core does not know");
    return *field;
}

void createCaptions(QWidget& window) {
    for (const CaptionRow& row : kCaptions) {
        auto* caption =
            new Caption(translated(row.text), row.wraps,
                        row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft, &window);
        caption->setObjectName(toQString(row.name));
        if (row.font != FontRole::Window)
            caption->setFont(fontFor(row.font));
        QPalette colours = caption->palette();
        colours.setColor(QPalette::Window,
                         resolve(row.background, colours.color(QPalette::Window), colours));
        colours.setColor(QPalette::WindowText,
                         resolve(row.foreground, colours.color(QPalette::WindowText), colours));
        caption->setPalette(colours);
        caption->setBox(pixelRect(row.place));
    }
}

void createDropDowns(QWidget& window, WindowFields& fields) {
    for (const DropDownRow& row : kDropDowns) {
        auto* box = new QComboBox(&window);
        placeControl(*box, row.name, row.place);
        box->setEditable(true);
        // Typed text is the value as typed: no completion from the list
        // ("1" must not become "1.5") and nothing added to the list on Enter.
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
        for (std::string_view entry : row.list)
            box->addItem(toQString(entry));
        box->setCurrentIndex(-1);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base, resolve(kLightGreen, {}, colours));
        box->setPalette(colours);
        fields.attach(fieldNamed(row.name), *box->lineEdit());
        nameForScreenReaders(*box, row.name);
        nameForScreenReaders(*box->lineEdit(), row.name);
    }
}

void createTextBoxes(QWidget& window, WindowFields& fields) {
    for (const FieldBoxRow& row : kFieldBoxes) {
        auto* edit = new QLineEdit(&window);
        placeControl(*edit, row.name, row.place);
        edit->setFrame(row.border == Border::Sunken);
        edit->setAlignment(alignmentOf(row.align));
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base,
                         resolve(row.background, colours.color(QPalette::Base), colours));
        colours.setColor(QPalette::Text,
                         resolve(row.foreground, colours.color(QPalette::Text), colours));
        edit->setPalette(colours);
        const Field field = fieldNamed(row.name);
        fields.attach(field, *edit);
        nameForScreenReaders(*edit, row.name);
        if (!isInputField(field)) {
            // A result is the run's to write: it can be selected and copied, not typed
            // over, and Tab passes it by.
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::ClickFocus);
        }
    }
    for (const RowLabelRow& row : kRowLabels) {
        auto* edit = new QLineEdit(toQString(row.text), &window);
        placeControl(*edit, row.name, row.place);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
    }
}

void createButtons(QWidget& window) {
    for (const ButtonRow& row : kButtons) {
        auto* button = new QPushButton(translated(row.caption), &window);
        placeControl(*button, row.name, row.place);
        button->setFont(fontFor(FontRole::Arial9));
        button->setAutoDefault(false);
    }
}

} // namespace

void placeControl(QWidget& widget, std::string_view name, const TwipsRect& twips) {
    widget.setObjectName(toQString(name));
    widget.setGeometry(pixelRect(twips));
}

QIcon dropDownArrow() {
    QPixmap arrow(8, 8);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    QStyleOption option;
    option.rect = arrow.rect();
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    option.state = QStyle::State_Enabled;
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter);
    return QIcon(arrow);
}

void createTableControls(QWidget& window, WindowFields& fields) {
    createCaptions(window);
    createDropDowns(window, fields);
    createTextBoxes(window, fields);
    createButtons(window);
}

QPushButton& tableButton(const QWidget& window, Command command) {
    for (const ButtonRow& row : kButtons) {
        if (row.command != command)
            continue;
        if (auto* button =
                window.findChild<QPushButton*>(toQString(row.name), Qt::FindDirectChildrenOnly))
            return *button;
    }
    throw std::logic_error("the window has no button for a command of the table");
}

void setTableTabOrder(QWidget& window) {
    // The tick and the core it gives read before the largest wire, and the Fix button
    // comes after Calculate; a box that takes no Tab (the core while it is not given)
    // is passed by.
    std::vector<std::string_view> order;
    for (std::string_view name : kTabOrder) {
        order.push_back(name);
        if (name == "cboE5")
            order.insert(order.end(), {"chkCore", "TxtEI", "txtH"});
        else if (name == "cmdcaculate")
            order.push_back("cmdFix");
    }
    QWidget* previous = nullptr;
    for (std::string_view name : order) {
        auto* next = window.findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly);
        if (next == nullptr)
            throw std::logic_error("the tab order names a control the window does not have");
        if (previous != nullptr)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void paintTableLines(QPainter& painter, const QPalette& palette) {
    for (const LineRow& line : kLines) {
        QPen pen(resolve(line.colour, palette.color(QPalette::WindowText), palette));
        pen.setWidth(line.width);
        // Round ends close the corners where the frame lines meet.
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(toPixels(line.x1), toPixels(line.y1), toPixels(line.x2),
                         toPixels(line.y2));
    }
}

} // namespace eidesign::ui
