#include "ui/marks.h"

#include "fields/windings.h"
#include "session/design_session.h"
#include "ui/window_fields.h"

#include <QWidget>

namespace eidesign::ui {
namespace {

// The grey behind a field the last run did not reach, and the faded text of a
// stale result: a background for the one and a text colour for the other, so
// that a field can show both and the check colours still show through.
const QColor kUnreachedBackground = rgb(kUnreachedBase);
const QColor kStaleForeground = rgb(kStaleText);
// A box whose value a Calculate finds takes the light cyan of the table's results.
const QColor kComputedBackground = rgb(kLightCyan);

} // namespace

FieldMarks::FieldMarks(WindowFields& fields)
    : m_fields(fields) {
    // The tick that gives the core and the secondaries' DC requirements are the user's too,
    // though no run reads them as design inputs of its own.
    for (Field field : kAllFields)
        m_input[indexOf(field)] = isInputField(field) || field == Field::chkCore;
    for (Field field : kDcFields)
        m_input[indexOf(field)] = true;
}

void FieldMarks::takeTableLooks() {
    for (Field field : kAllFields) {
        if (!m_fields.hasWidget(field))
            continue;
        const QWidget& widget = m_fields.widget(field);
        m_palettes[indexOf(field)] = widget.palette();
        m_fonts[indexOf(field)] = widget.font();
    }
}

void FieldMarks::setCheck(Field field, CheckLook look) {
    m_checks[indexOf(field)] = std::move(look);
    apply(field);
}

void FieldMarks::setUnreached(Field field, bool unreached) {
    if (m_unreached[indexOf(field)] == unreached)
        return;
    m_unreached[indexOf(field)] = unreached;
    apply(field);
}

void FieldMarks::setStale(bool stale) {
    if (m_stale == stale)
        return;
    m_stale = stale;
    for (Field field : kAllFields) {
        if (!m_input[indexOf(field)])
            apply(field);
    }
}

void FieldMarks::setInput(Field field, bool input) {
    if (m_input[indexOf(field)] == input)
        return;
    m_input[indexOf(field)] = input;
    apply(field);
}

void FieldMarks::setDcFed(Field field, QString toolTip) {
    if (m_dcFed[indexOf(field)] == toolTip)
        return;
    m_dcFed[indexOf(field)] = std::move(toolTip);
    apply(field);
}

void FieldMarks::setCarried(Field field, bool carried) {
    if (m_carried[indexOf(field)] == carried)
        return;
    m_carried[indexOf(field)] = carried;
    apply(field);
}

bool FieldMarks::stale(Field field) const {
    return m_stale && !m_input[indexOf(field)];
}

QString FieldMarks::notReachedToolTip() {
    //: Tooltip of a field the last Calculate stopped before reaching.
    return tr("上次计算未算到此项");
}

QString FieldMarks::staleToolTip() {
    //: Tooltip of a result after an input has been edited since it was calculated.
    return tr("输入已改动，此结果是改动前算的：请重新计算");
}

QString FieldMarks::carriedToolTip() {
    //: Tooltip of an input holding the value the last Calculate wrote into it (primary
    //: turns, a wire diameter, a strand count).
    return tr("由上次计算写入；填 0 或按清零即重新计算");
}

void FieldMarks::apply(Field field) {
    // A held field shows through other fields' marks, not a look of its own.
    if (!m_fields.hasWidget(field))
        return;
    const std::size_t i = indexOf(field);
    QWidget& edit = m_fields.widget(field);
    QPalette colours = m_palettes[i];
    const CheckLook& check = m_checks[i];
    if (dcFed(field))
        colours.setColor(QPalette::Base, kComputedBackground);
    if (check.base)
        colours.setColor(QPalette::Base, *check.base);
    if (check.text)
        colours.setColor(QPalette::Text, *check.text);
    QStringList tips;
    if (m_unreached[i]) {
        colours.setColor(QPalette::Base, kUnreachedBackground);
        tips << notReachedToolTip();
    } else if (stale(field)) {
        colours.setColor(QPalette::Text, kStaleForeground);
        tips << staleToolTip();
    }
    QFont font = m_fonts[i];
    if (check.pointSize)
        font.setPointSizeF(*check.pointSize);
    if (m_carried[i]) {
        font.setItalic(true);
        tips << carriedToolTip();
    }
    if (!check.toolTip.isEmpty() && !m_unreached[i])
        tips << check.toolTip;
    if (dcFed(field))
        tips << m_dcFed[i];
    edit.setPalette(colours);
    edit.setFont(font);
    edit.setToolTip(tips.join(QLatin1Char('\n')));
}

} // namespace eidesign::ui
