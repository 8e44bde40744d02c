#include "ui/report_preview.h"

#include "ui/window_fields.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

namespace eidesign::ui {

void previewReport(QWidget& parent, const DesignReport& report, Language language) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // QTextDocument::print keeps a margin of 2 cm of its own on every side.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(parent.windowTitle());
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setObjectName(QStringLiteral("reportPreview"));
    preview.setWindowTitle(parent.windowTitle());
    // Large enough to read the 9 pt sheet across its width, within the screen.
    const QScreen* screen = parent.screen();
    const QSize room = screen ? screen->availableGeometry().size() * 0.9 : QSize(900, 1000);
    preview.resize(QSize(900, 1000).boundedTo(room));
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
        pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
    const QString html = toQString(designReportHtml(report, language, ReportEngine::RichText));
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&html](QPrinter* target) {
            QTextDocument document;
            // A proportional face with the Chinese glyphs; the page asks for 9 pt
            // sans-serif.
            QFont face;
            face.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("sans-serif")});
            face.setStyleHint(QFont::SansSerif);
            face.setPointSizeF(9);
            document.setDefaultFont(face);
            document.setHtml(html);
            document.print(target);
        });
    preview.exec();
}

} // namespace eidesign::ui
