#include "ui/design_window.h"

#include "assessment/calculate.h"
#include "assessment/verdict.h"
#include "assessment/verdict_box.h"
#include "fields/outcome.h"
#include "form/form_layout.h"
#include "ui/caption.h"
#include "ui/window_fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace eidesign::ui {
namespace {

using namespace Qt::StringLiterals;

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

void place(QWidget& widget, std::string_view name, const TwipsRect& twips) {
    widget.setObjectName(toQString(name));
    widget.setGeometry(pixelRect(twips));
}

QString translated(const char* sourceText) {
    return QCoreApplication::translate(kFormContext, sourceText);
}

Field fieldNamed(std::string_view name) {
    const std::optional<Field> field = fieldByName(name);
    if (!field)
        throw std::logic_error("the window lays out a field the core does not know");
    return *field;
}

} // namespace

DesignWindow::DesignWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_fields(*this)
    , m_marks(m_fields)
    , m_language(language) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);

    createCaptions();
    createDropDowns();
    createTextBoxes();
    createButtons();
    if (m_fields.firstUnattached())
        throw std::logic_error("a field of the core has no widget in the window");
    for (Field field : kAllFields)
        m_fields.setText(field, startupText(field));
    m_marks.takeTableLooks();
    m_verdictPointSize = m_fields.edit(Field::txtRO).font().pointSizeF();
    setTabOrder();
}

DesignWindow::~DesignWindow() {
    // The children outlive the members while QWidget destroys them, and a box
    // losing its focus then must not reach the marks.
    for (QObject* child : children())
        child->disconnect(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
}

void DesignWindow::createDropDowns() {
    for (const DropDownRow& row : kDropDowns) {
        auto* box = new QComboBox(this);
        place(*box, row.name, row.place);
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
        const Field field = fieldNamed(row.name);
        m_fields.attach(field, *box->lineEdit());
        watchInput(field, *box->lineEdit());
        // Picking from the list is an edit as typing is. (activated would also come
        // with every focus change of the box, edited or not.)
        connect(box, &QComboBox::currentIndexChanged, this, [this, field] { inputEdited(field); });
    }
}

void DesignWindow::createTextBoxes() {
    for (const FieldBoxRow& row : kFieldBoxes) {
        auto* edit = new QLineEdit(this);
        place(*edit, row.name, row.place);
        edit->setFrame(row.border == Border::Sunken);
        edit->setAlignment(alignmentOf(row.align));
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base,
                         resolve(row.background, colours.color(QPalette::Base), colours));
        colours.setColor(QPalette::Text,
                         resolve(row.foreground, colours.color(QPalette::Text), colours));
        edit->setPalette(colours);
        const Field field = fieldNamed(row.name);
        m_fields.attach(field, *edit);
        if (isInputField(field)) {
            watchInput(field, *edit);
        } else {
            // A result is the run's to write: it can be selected and copied, not typed
            // over, and Tab passes it by.
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::ClickFocus);
        }
    }
    for (const RowLabelRow& row : kRowLabels) {
        auto* edit = new QLineEdit(toQString(row.text), this);
        place(*edit, row.name, row.place);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
    }
}

void DesignWindow::createCaptions() {
    for (const CaptionRow& row : kCaptions) {
        auto* caption =
            new Caption(translated(row.text), row.wraps,
                        row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft, this);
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

void DesignWindow::createButtons() {
    for (const ButtonRow& row : kButtons) {
        auto* button = new QPushButton(translated(row.caption), this);
        place(*button, row.name, row.place);
        button->setFont(fontFor(FontRole::Arial9));
        button->setAutoDefault(false);
        switch (row.command) {
        case Command::Calculate:
            connect(button, &QPushButton::clicked, this, &DesignWindow::calculate);
            break;
        case Command::Clear:
            connect(button, &QPushButton::clicked, this, &DesignWindow::clear);
            break;
        case Command::Exit:
            connect(button, &QPushButton::clicked, this, &DesignWindow::exitApplication);
            break;
        case Command::Print:
            connect(button, &QPushButton::clicked, this, &DesignWindow::print);
            break;
        }
    }
}

void DesignWindow::setTabOrder() {
    QWidget* previous = nullptr;
    for (std::string_view name : kTabOrder) {
        auto* next = findChild<QWidget*>(toQString(name), Qt::FindDirectChildrenOnly);
        if (next == nullptr)
            throw std::logic_error("the tab order names a control the window does not have");
        if (previous != nullptr)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void DesignWindow::watchInput(Field field, QLineEdit& edit) {
    connect(&edit, &QLineEdit::textEdited, this, [this, field] { inputEdited(field); });
    // Enter in any input is Calculate, as in a form.
    connect(&edit, &QLineEdit::returnPressed, this, &DesignWindow::calculate);
}

void DesignWindow::editField(Field field, std::string_view text) {
    m_fields.setText(field, text);
    inputEdited(field);
}

void DesignWindow::inputEdited(Field field) {
    if (m_calculated)
        m_marks.setStale(true);
    if (isCarriedField(field))
        m_marks.setCarried(field, m_carried.holdsRunValue(field, m_fields));
}

void DesignWindow::markCarriedValues() {
    for (Field field : kCarriedFields)
        m_marks.setCarried(field, m_carried.holdsRunValue(field, m_fields));
}

void DesignWindow::calculate() {
    const CalculateResult result = calculateCommand(m_carried, m_fields, m_language);
    const Calculation& calculation = result.calculation;
    const RunOutcome& outcome = calculation.outcome;
    m_calculated = true;
    m_lastRunCompleted = outcome.completed();
    for (Field field : kAllFields)
        m_marks.setUnreached(field, false);
    m_marks.setStale(false);
    markCarriedValues();
    showVerdict(result);
    if (outcome.completed()) {
        m_lastReport = reportOfRun(result.entered, result.shown, calculation);
        return;
    }
    // A run that ended the application has no window left to report in.
    if (!isVisible())
        return;
    for (Field field : result.unreached())
        m_marks.setUnreached(field, true);
    // A cancelled question is the user's own choice: no box for it.
    if (outcome.stop->reason == StopReason::QuestionUnanswered)
        return;
    QMessageBox::warning(this, windowTitle(), toQString(describe(*outcome.stop, m_language)));
}

void DesignWindow::showVerdict(const CalculateResult& result) {
    const Calculation& calculation = result.calculation;
    static constexpr Field kJudged[] = {Field::TextK1, Field::TextK2, Field::txtB, Field::txtU21,
                                        Field::txtRO};
    for (Field field : kJudged) {
        m_marks.setCheck(field, {});
        m_checkResults[indexOf(field)] = CheckResult::Pass;
    }
    if (!calculation.assessment)
        return;
    const Assessment& assessment = *calculation.assessment;
    for (const Check& check : assessment.checks) {
        const Field field = checkedField(check.kind);
        FieldMarks::CheckLook look;
        look.toolTip = toQString(describeCheck(check, m_language));
        m_checkResults[indexOf(field)] = check.result;
        if (check.result != CheckResult::Pass) {
            // Amber for a slot that winds only with care, red for what does not work.
            look.base = rgb(check.result == CheckResult::Tight ? kTightCheckBase : kFailCheckBase);
            look.text = QColor(Qt::black);
        }
        m_marks.setCheck(field, std::move(look));
    }

    // The verdict box's words and tone are the core's, as the web page shows them; the
    // command has written its line into txtRO.
    const VerdictBox& box = result.verdict;
    if (const Check* worst = worstCheck(assessment))
        m_checkResults[indexOf(Field::txtRO)] = worst->result;
    FieldMarks::CheckLook verdict;
    if (box.tone == CheckResult::Fail)
        verdict.text = rgb(kFailVerdictText);
    else if (box.tone == CheckResult::Tight)
        verdict.text = rgb(kTightVerdictText);
    verdict.toolTip = toQString(box.details);
    // The whole line must show: a long one steps down to 7 pt rather than be cut.
    QLineEdit& edit = m_fields.edit(Field::txtRO);
    QFont font = edit.font();
    font.setPointSizeF(m_verdictPointSize);
    const int room = edit.width() - 6;
    while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(edit.text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    verdict.pointSize = font.pointSizeF();
    m_marks.setCheck(Field::txtRO, std::move(verdict));
    edit.setCursorPosition(0);
}

bool DesignWindow::confirmStalePrint() {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    //: Print pressed after an input was edited since the last Calculate.
                    tr("输入在上次计算后改动过：预览显示的是上次计算的设计，与窗口里的输入不符。"),
                    QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("stalePrint"));
    //: Button of the stale-print question: run Calculate, then preview.
    QPushButton* calculateFirst = box.addButton(tr("先计算(&C)"), QMessageBox::AcceptRole);
    //: Button of the stale-print question: preview the last calculated design as it is.
    QPushButton* printLast = box.addButton(tr("预览上次的设计(&L)"), QMessageBox::AcceptRole);
    box.setDefaultButton(calculateFirst);
    box.exec();
    if (box.clickedButton() == calculateFirst) {
        calculate();
        return m_lastRunCompleted;
    }
    return box.clickedButton() == printLast;
}

void DesignWindow::print() {
    if (!m_lastReport) {
        //: Print pressed before any Calculate has completed.
        QMessageBox::information(this, windowTitle(), tr("还没有可打印的设计：请先计算。"));
        return;
    }
    if (m_marks.stale(Field::txtP2) && !confirmStalePrint())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // QTextDocument::print keeps a margin of 2 cm of its own on every side.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(windowTitle());
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("reportPreview"));
    preview.setWindowTitle(windowTitle());
    // Large enough to read the 9 pt sheet across its width, within the screen.
    const QSize room = screen() ? screen()->availableGeometry().size() * 0.9 : QSize(900, 1000);
    preview.resize(QSize(900, 1000).boundedTo(room));
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
        pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &DesignWindow::printReport);
    preview.exec();
}

std::optional<DesignReport> DesignWindow::reportToPrint() const {
    std::optional<DesignReport> report = m_lastReport;
    if (report && report->document) {
        report->document->name = m_documentName;
        report->document->file = m_documentFile;
    }
    return report;
}

void DesignWindow::printReport(QPrinter* printer) const {
    const std::optional<DesignReport> report = reportToPrint();
    if (!report)
        return;
    QTextDocument document;
    // A proportional face with the Chinese glyphs; the page asks for 9 pt sans-serif.
    QFont face;
    face.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("sans-serif")});
    face.setStyleHint(QFont::SansSerif);
    face.setPointSizeF(9);
    document.setDefaultFont(face);
    document.setHtml(toQString(designReportHtml(*report, m_language, ReportEngine::RichText)));
    document.print(printer);
}

void DesignWindow::showDesign(const FieldTexts& texts) {
    // A file keeps no runs: none of its values counts as written by a Calculate,
    // and no field is coloured, greyed or stale until the next one.
    m_carried.reset();
    m_calculated = false;
    m_lastRunCompleted = false;
    m_lastReport.reset();
    m_marks.setStale(false);
    for (Field field : kAllFields) {
        m_fields.setText(field, texts[indexOf(field)]);
        m_marks.setUnreached(field, false);
        m_marks.setCheck(field, {});
        m_checkResults[indexOf(field)] = CheckResult::Pass;
    }
    markCarriedValues();
}

void DesignWindow::setDocument(std::string name, std::string file) {
    m_documentName = std::move(name);
    m_documentFile = std::move(file);
}

void DesignWindow::clear() {
    m_carried.clear(m_fields);
    markCarriedValues();
    // The diameters and the primary turns are back at "0": the results shown
    // are no longer those of the inputs.
    if (m_calculated)
        m_marks.setStale(true);
}

void DesignWindow::exitApplication() {
    m_fields.endApplication();
}

void DesignWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const LineRow& line : kLines) {
        QPen pen(resolve(line.colour, palette().color(QPalette::WindowText), palette()));
        pen.setWidth(line.width);
        // Round ends close the corners where the frame lines meet.
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(toPixels(line.x1), toPixels(line.y1), toPixels(line.x2),
                         toPixels(line.y2));
    }
    if (!m_painted) {
        m_painted = true;
        // The children paint in the same pass; report once it has finished.
        QTimer::singleShot(0, this, &DesignWindow::firstPainted);
    }
}

} // namespace eidesign::ui
