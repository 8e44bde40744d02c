#include "ui/application_setup.h"

#include "ui/window_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace eidesign::ui {

void setUpApplication([[maybe_unused]] QApplication& app) {
    // The classic style draws the sunken 3-D borders the text boxes are meant
    // to have; it is built into Qt Widgets, so it is there on every platform.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    QApplication::setFont(fontFor(FontRole::Window));
}

} // namespace eidesign::ui
