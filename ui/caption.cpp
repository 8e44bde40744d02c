#include "ui/caption.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace eidesign::ui {

Caption::Caption(const QString& text, bool wraps, Qt::Alignment horizontal, QWidget* parent)
    : QLabel(text, parent)
    , m_wraps(wraps)
    , m_horizontal(horizontal) {
    setTextFormat(Qt::PlainText);
    setWordWrap(wraps);
    setAlignment(horizontal | Qt::AlignTop);
}

void Caption::setBox(const QRect& box) {
    m_boxHeight = box.height();
    const auto lines = static_cast<int>(layOut(box.width()).size());
    const int needed = (lines - 1) * lineDistance() + fontMetrics().height();
    setGeometry(box.x(), box.y(), box.width(), std::max(box.height(), needed));
}

int Caption::lineCount() const {
    return static_cast<int>(layOut(width()).size());
}

int Caption::lineDistance() const {
    // The form's fonts have no leading: wrapped lines sit one em apart.
    // Fallback fonts add a few pixels, which the instructions cannot spare.
    const QFontInfo info(font());
    return m_wraps ? info.pixelSize() : fontMetrics().height();
}

QList<Caption::Line> Caption::layOut(int width) const {
    QList<Line> lines;
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(m_wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append({text().mid(line.textStart(), line.textLength()), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

void Caption::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), m_boxHeight), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int ascent = fontMetrics().ascent();
    int y = ascent;
    for (const Line& line : layOut(width())) {
        qreal x = 0;
        if (m_horizontal & Qt::AlignHCenter)
            x = (width() - line.width) / 2;
        painter.drawText(QPointF(x, y), line.text);
        y += lineDistance();
    }
}

} // namespace eidesign::ui
