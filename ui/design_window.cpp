#include "ui/design_window.h"

#include "design/construction.h"
#include "design/core_selection.h"

#include "form/field_names.h"
#include "form/form_layout.h"
#include "report/guide.h"
#include "tables/selection_tables.h"
#include "text/number_text.h"
#include "ui/caption.h"
#include "ui/construction_dialog.h"
#include "ui/core_dimensions_dialog.h"
#include "ui/form_controls.h"
#include "ui/long_search.h"
#include "ui/rectifier_load_dialog.h"
#include "ui/report_preview.h"
#include "ui/supply_dialog.h"
#include "ui/window_fonts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace eidesign::ui {
namespace {

using namespace Qt::StringLiterals;

// A control the form table has no row for, in twips as its rows are: the tick that gives
// the core sits at the end of the core row, after the flux density's "T" and inside the
// frame (7320). The Fix button's place is in design_window_fix.cpp.
constexpr TwipsRect kCoreTickPlace{6150, 2520, 1140, 270};
// The legend under the buttons, across the frame's width, two lines of the window's font.
constexpr TwipsRect kLegendPlace{960, 7780, 7365, 640};

QString colourName(const Colour& colour) {
    return colour.source == ColourSource::Rgb ? rgb(colour).name() : QStringLiteral("#ffffff");
}

// The core's legend as rich text: each sample box in its colours, then its words, the entries
// filled into lines of `width` pixels in `metrics`, broken between entries, never inside one
// (rich text would break Chinese words anywhere).
QString legendHtml(Language language, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    int used = 0;
    const QString gap = u"&nbsp;&nbsp; "_s;
    const int gapWidth = metrics.horizontalAdvance(u"   "_s);
    for (const LegendEntry& entry : legend(language)) {
        QString samples;
        QString plain;
        const std::vector<Colour> backgrounds =
            entry.backgrounds.empty() ? std::vector<Colour>{kWhite} : entry.backgrounds;
        for (const Colour& background : backgrounds) {
            QString style = u"background-color:%1;"_s.arg(colourName(background));
            style += entry.faded     ? u"color:%1;"_s.arg(rgb(kStaleText).name())
                     : entry.dcFrame ? u"color:#0a5cad;text-decoration:underline;"_s
                                     : u"color:#000000;"_s;
            if (entry.italic)
                style += u"font-style:italic;"_s;
            const QString sample = entry.sample.empty() ? u"  "_s : toQString(entry.sample);
            samples += u"<span style=\"%1\">&nbsp;%2&nbsp;</span>"_s.arg(
                style, sample.toHtmlEscaped().replace(u' ', u"&nbsp;"_s));
            plain += u" "_s + sample + u" "_s;
        }
        const QString text = toQString(entry.text);
        const int entryWidth = metrics.horizontalAdvance(plain + u" "_s + text);
        if (!line.isEmpty() && used + gapWidth + entryWidth > width) {
            lines << line;
            line.clear();
            used = 0;
        }
        if (!line.isEmpty()) {
            line += gap;
            used += gapWidth;
        }
        line += samples + u"&nbsp;"_s + text.toHtmlEscaped().replace(u' ', u"&nbsp;"_s);
        used += entryWidth;
    }
    lines << line;
    return lines.join(u"<br>"_s);
}

QRect zoomed(const QRect& rect, qreal zoom) {
    return {qRound(rect.x() * zoom), qRound(rect.y() * zoom), qRound(rect.width() * zoom),
            qRound(rect.height() * zoom)};
}

QFont zoomed(QFont font, qreal zoom) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else
        font.setPixelSize(qRound(font.pixelSize() * zoom));
    return font;
}
} // namespace

DesignWindow::DesignWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_fields(*this)
    , m_marks(m_fields)
    , m_search(std::make_unique<LongSearch>(m_session, m_fields, *this))
    , m_language(language) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);

    m_undo = new QUndoStack(this);
    createTableControls(*this, m_fields);
    wireTableControls();
    createCoreTick();
    createFixButton();
    createDcMarks();
    createLegend();
    // The supply is given in its own dialog (Edit > Supply).
    for (Field field : {Field::mainsHz, Field::mainsLow, Field::mainsHigh})
        m_fields.hold(field);
    if (m_fields.firstUnattached())
        throw std::logic_error("the window has no place for a field the core knows");
    for (Field field : kAllFields)
        m_fields.setText(field, startupText(field));
    m_marks.takeTableLooks();
    // Whoever sets a requirement (the dialog, a file, Undo, a run), the rows show it.
    m_fields.onHeldChange([this](Field) {
        showDcRows();
        showMains();
        Q_EMIT dcRequirementsChanged();
    });
    showDcRows();
    showMains();
    // A figure written into a result box fits it whole (the marks step its font down).
    for (Field field : kAllFields) {
        if (m_fields.hasWidget(field) && field != Field::chkCore)
            connect(&m_fields.edit(field), &QLineEdit::textChanged, this,
                    [this, field] { m_marks.refit(field); });
    }
    for (Field field : kAllFields)
        m_marks.refit(field);
    showCoreInputs();
    setTableTabOrder(*this);
}

DesignWindow::~DesignWindow() {
    // The children outlive the members while QWidget destroys them, and a box
    // losing its focus then must not reach the marks.
    for (QObject* child : children())
        child->disconnect(this);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
    m_undo->disconnect();
}

void DesignWindow::wireTableControls() {
    for (Field field : kAllFields) {
        if (!isInputField(field) || !m_fields.hasWidget(field))
            continue;
        QLineEdit& edit = m_fields.edit(field);
        watchInput(field, edit);
        // Picking from a drop-down's list is an edit as typing is, when it changes the text.
        // Neither activated nor currentIndexChanged tells: the box also takes the entry that
        // matches its text when it loses the focus, with the text unchanged.
        if (qobject_cast<QComboBox*>(edit.parentWidget())) {
            connect(&edit, &QLineEdit::textChanged, this, [this, field] {
                if (!m_fields.writing())
                    inputEdited(field);
            });
        }
    }
    //: Tooltip of the Calculate button.
    tableButton(*this, Command::Calculate)
        .setToolTip(tr("计算：按输入选铁心并算出全部结果 (Enter)"));
    //: Tooltip of the Clear button.
    tableButton(*this, Command::Clear)
        .setToolTip(tr("清零：线径、初级匝数和铁心改回 0，由下次计算重新选择"));
    //: Tooltip of the Print button.
    tableButton(*this, Command::Print).setToolTip(tr("打印：预览上次计算的设计单 (Ctrl+P)"));
    //: Tooltip of the Exit button.
    tableButton(*this, Command::Exit).setToolTip(tr("退出程序"));
    connect(&tableButton(*this, Command::Calculate), &QPushButton::clicked, this,
            &DesignWindow::calculate);
    connect(&tableButton(*this, Command::Clear), &QPushButton::clicked, this, &DesignWindow::clear);
    connect(&tableButton(*this, Command::Exit), &QPushButton::clicked, this,
            &DesignWindow::exitApplication);
    connect(&tableButton(*this, Command::Print), &QPushButton::clicked, this, &DesignWindow::print);
}

void DesignWindow::createCoreTick() {
    //: Check box at the end of the core row: the core is given in the two boxes before it
    //: instead of being chosen by the output power. At most 75 px wide with its box (10
    //: Latin letters).
    m_coreTick = new QCheckBox(tr("铁心已知"), this);
    placeControl(*m_coreTick, controlName(Field::chkCore), kCoreTickPlace);
    // The buttons' proportional face: "Given core" in the window's half-width Latin
    // letters would not fit before the frame.
    m_coreTick->setFont(fontFor(FontRole::Arial9));
    //: Tooltip of the Given core check box.
    m_coreTick->setToolTip(
        tr("勾选后在左边填入铁心尺寸和叠厚，计算就用这个铁心，不再按输出功率选择"));
    m_fields.attach(Field::chkCore, *m_coreTick);
    // Named as the form names every box, for a screen reader.
    m_coreTick->setAccessibleName(QCoreApplication::translate(
        kFormContext, ui::fieldNameRow(controlName(Field::chkCore))->name));
    connect(m_coreTick, &QCheckBox::stateChanged, this, &DesignWindow::showCoreInputs);
    connect(m_coreTick, &QCheckBox::clicked, this, [this] { inputEdited(Field::chkCore); });

    // While the core is given, TxtEI offers the sizes the tables make, as a drop-down box
    // offers its list: typed text stays as typed, and the list opens from the arrow the box
    // shows while it has the focus, or with Alt+Down or F4. Typing opens nothing.
    QStringList sizes;
    for (double EI : kGivenCoreSizes)
        sizes << toQString(formatNumber(EI));
    QLineEdit& size = m_fields.edit(Field::TxtEI);
    auto* list = new QCompleter(new QStringListModel(sizes, &size), &size);
    list->setObjectName(QStringLiteral("coreSizes"));
    list->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    list->setMaxVisibleItems(static_cast<int>(kGivenCoreSizes.size()));
    list->setWidget(&size);
    connect(list, qOverload<const QString&>(&QCompleter::activated), this,
            [this, &size](const QString& picked) {
                size.setText(picked);
                inputEdited(Field::TxtEI);
            });
    QAction* open = size.addAction(dropDownArrow(), QLineEdit::TrailingPosition);
    open->setObjectName(QStringLiteral("coreSizeList"));
    //: The arrow in the core size box while the core is given.
    open->setToolTip(tr("铁心尺寸表 (Alt+↓)"));
    connect(open, &QAction::triggered, list, [list] { list->complete(); });
    size.installEventFilter(this);
    for (Field field : {Field::TxtEI, Field::txtH}) {
        QLineEdit& edit = m_fields.edit(field);
        connect(&edit, &QLineEdit::textEdited, this, [this, field] { inputEdited(field); });
        connect(&edit, &QLineEdit::returnPressed, this, [this, &edit] {
            if (!edit.isReadOnly())
                calculate();
        });
    }
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event) {
    // A secondary's drop-down box while its value is found from the row's DC requirement:
    // its list must not open, nor a key or the wheel pick another entry.
    if (auto* box = qobject_cast<QComboBox*>(watched); box && box->lineEdit()->isReadOnly()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_F4:
                return true;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    // The Fix button's list opens from the keyboard as a drop-down box's does.
    if (watched == m_fixButton && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) ||
            key->key() == Qt::Key_F4) {
            showRemedyList();
            return true;
        }
    }
    QLineEdit& size = m_fields.edit(Field::TxtEI);
    if (watched == &size && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showSizeArrow();
    if (watched == &size && event->type() == QEvent::KeyPress && !size.isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) ||
            key->key() == Qt::Key_F4) {
            size.actions().constFirst()->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DesignWindow::showCoreInputs() {
    for (Field field : {Field::TxtEI, Field::txtH}) {
        QLineEdit& edit = m_fields.edit(field);
        // Typed while the core is given; the run's result, as any other, while not.
        const bool input = DesignSession::isInputNow(field, m_fields);
        edit.setReadOnly(!input);
        edit.setFocusPolicy(input ? Qt::StrongFocus : Qt::ClickFocus);
        m_marks.setInput(field, input);
    }
    showSizeArrow();
}

void DesignWindow::showSizeArrow() {
    // Only while the box is being typed in: the arrow takes the room of two digits, and
    // "133.2" must read whole in a box 49 px wide.
    QLineEdit& size = m_fields.edit(Field::TxtEI);
    size.actions().constFirst()->setVisible(!size.isReadOnly() && size.hasFocus());
}

void DesignWindow::createDcMarks() {
    // The construction has no box on the fixed form either: the window holds its texts and
    // the Construction dialog edits them.
    for (Field field : kConstructionFields)
        m_fields.hold(field);
    // Nor a given core's dimensions: the Core dimensions dialog edits them.
    for (Field field : kCoreDimensionFields)
        m_fields.hold(field);
    // A secondary's DC requirement has no box of its own: the window holds its text, and
    // the row shows it by the mark between its voltage and current boxes and by theirs.
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        m_fields.hold(kDcFields[i]);
        auto* voltage = qobject_cast<QComboBox*>(m_fields.edit(kVoltageFields[i]).parentWidget());
        auto* current = qobject_cast<QComboBox*>(m_fields.edit(kCurrentFields[i]).parentWidget());
        if (voltage == nullptr || current == nullptr)
            throw std::logic_error("a secondary's voltage and current are drop-down boxes");
        m_dropDownFocus = voltage->focusPolicy();
        for (QComboBox* box : {voltage, current}) {
            box->installEventFilter(this);
            // The box's line edit leaves its menu to the box, which passes it on.
            box->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(box, &QComboBox::customContextMenuRequested, this,
                    [this, k, box](const QPoint& at) { rowMenu(k, *box, at); });
        }
        auto* mark = new QToolButton(this);
        mark->setObjectName(QStringLiteral("dcMark") + toQString(kWindingNames[i]));
        //: The mark of a secondary that feeds a rectifier, in the 36 px between its voltage
        //: and current boxes (4 Latin letters); a click opens its Rectifier load.
        mark->setText(tr("直流"));
        mark->setFont(fontFor(FontRole::Arial9));
        mark->setAutoRaise(true);
        mark->setFocusPolicy(Qt::NoFocus);
        QPalette blue = mark->palette();
        blue.setColor(QPalette::ButtonText, rgb(kBlue));
        mark->setPalette(blue);
        const QRect left = voltage->geometry();
        const QRect right = current->geometry();
        // Below the top 4 px of the row, which the heading over S1 takes.
        mark->setGeometry(left.right() + 2, left.top() + 4, right.left() - left.right() - 3,
                          left.height() - 4);
        // On every row, as the page has it: a row that feeds a rectifier shows it pressed.
        mark->setCheckable(true);
        connect(mark, &QToolButton::clicked, this, [this, k, mark] {
            mark->setChecked(!mark->isChecked()); // the session says, not the click
            editRectifierLoad(k);
        });
        m_dcMarks[i] = mark;
    }
}

void DesignWindow::showMains() {
    // The form's caption names the frequency the design is for, as Edit > Supply sets it:
    // "50" in its text, in either language, becomes "60" or "50/60".
    auto* caption = findChild<Caption*>(QStringLiteral("Label3(2)"));
    if (!caption)
        return;
    QString text = QCoreApplication::translate("Form1", "工作频率：50Hz");
    text.replace(QStringLiteral("50"), toQString(m_fields.text(Field::mainsHz)));
    caption->setText(text);
}

void DesignWindow::showDcRows() {
    const std::vector<DcRowView> views = m_session.dcRows(m_fields, m_language);
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The row's own requirement, or the centre tap above that takes it.
        const int row = DesignSession::dcRowOf(m_fields, k);
        QStringList lines;
        for (const DcRowView& view : views) {
            if (view.winding != row)
                continue;
            lines << toQString(view.tip);
            for (const std::string& line : view.lines)
                lines << toQString(line);
            //: Last line of the tooltip of a secondary that feeds a rectifier.
            lines << tr("右键菜单“整流负载…”可修改或移除。");
        }
        const QString tip = lines.join(u'\n');
        bool fed = false;
        for (Field field : {kVoltageFields[i], kCurrentFields[i]}) {
            // Found by a Calculate while the row is DC-fed: a result, read-only, passed by
            // Tab, and faded when the inputs change, as any other result.
            const bool input = DesignSession::isInputNow(field, m_fields);
            QLineEdit& edit = m_fields.edit(field);
            edit.setReadOnly(!input);
            edit.parentWidget()->setFocusPolicy(input ? m_dropDownFocus : Qt::ClickFocus);
            m_marks.setInput(field, input);
            m_marks.setDcFed(field, input ? QString() : tip);
            fed = fed || !input;
        }
        //: Tooltip of the DC button of a secondary that feeds no rectifier.
        m_dcMarks[i]->setToolTip(fed ? tip : tr("整流负载：设定这一行的直流要求"));
        m_dcMarks[i]->setChecked(fed);
        // A centre tap's second half is the first row's to edit.
        m_dcMarks[i]->setEnabled(!(fed && row != k));
    }
}

void DesignWindow::rowMenu(int winding, QComboBox& box, const QPoint& at) {
    // The line edit's own entries (copy, select all, ...), then the row's rectifier load.
    const std::unique_ptr<QMenu> menu(box.lineEdit()->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("rowMenu"));
    menu->addSeparator();
    QAction* load = menu->addAction(rectifierLoadText());
    load->setObjectName(QStringLiteral("actionRectifierLoad"));
    if (menu->exec(box.mapToGlobal(at)) == load)
        editRectifierLoad(winding);
}

QString DesignWindow::rectifierLoadText() {
    //: Edit > Rectifier load, and the entry of a secondary's right-click menu: the dialog
    //: that gives the DC load a secondary feeds through a rectifier.
    return tr("整流负载(&L)…");
}

int DesignWindow::focusedSecondary() const {
    const QWidget* focus = focusWidget();
    for (int k = kFirstSecondary; focus != nullptr && k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        for (Field field : {kVoltageFields[i], kCurrentFields[i], kStrandFields[i], kTurnsFields[i],
                            kDiameterFields[i]}) {
            // A drop-down box takes the focus for its line edit.
            const QWidget& edit = m_fields.widget(field);
            if (focus == &edit ||
                (focus == edit.parentWidget() && qobject_cast<const QComboBox*>(focus)))
                return k;
        }
    }
    return kFirstSecondary;
}

void DesignWindow::editRectifierLoad(int winding) {
    if (winding < kFirstSecondary || winding > kLastSecondary)
        return;
    // The second half of a centre tap is given with the row above it.
    const int fed = DesignSession::dcRowOf(m_fields, winding);
    const int row = fed == 0 ? winding : fed;
    m_search->finish();
    RectifierLoadDialog dialog(m_session, m_fields, row, m_language, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    editField(kDcFields[static_cast<std::size_t>(row)], dialog.requirementText());
    // The row's voltage and current are the core's to find; a removed requirement leaves
    // them as the last run found them, for the user to type over.
    if (!dialog.requirementText().empty())
        calculate();
}

void DesignWindow::editSupply() {
    m_search->finish();
    SupplyDialog dialog(m_fields, m_language, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::pair<Field, std::string> texts[] = {{Field::mainsHz, dialog.frequencyText()},
                                                   {Field::mainsLow, dialog.lowText()},
                                                   {Field::mainsHigh, dialog.highText()}};
    bool changed = false;
    for (const auto& [field, text] : texts) {
        if (m_fields.text(field) == text)
            continue;
        editField(field, text);
        changed = true;
    }
    // As the Construction dialog does: the corners and the checks follow the mains at once.
    if (changed)
        calculate();
}

void DesignWindow::editConstruction() {
    m_search->finish();
    ConstructionDialog dialog(m_fields, m_language, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool changed = false;
    for (std::size_t i = 0; i < kConstructionFields.size(); ++i) {
        const Field field = kConstructionFields[i];
        if (m_fields.text(field) == dialog.texts()[i])
            continue;
        editField(field, dialog.texts()[i]);
        changed = true;
    }
    if (changed)
        calculate();
}

void DesignWindow::editCoreDimensions() {
    m_search->finish();
    CoreDimensionsDialog dialog(m_fields, m_language, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool changed = false;
    for (std::size_t i = 0; i < kCoreDimensionFields.size(); ++i) {
        const Field field = kCoreDimensionFields[i];
        if (m_fields.text(field) == dialog.texts()[i])
            continue;
        editField(field, dialog.texts()[i]);
        changed = true;
    }
    // A core by its dimensions is a given core.
    const std::string& tongue = dialog.texts()[0];
    if (!tongue.empty() && tongue != "0" && m_fields.text(Field::chkCore) != "1") {
        editField(Field::chkCore, "1");
        changed = true;
    }
    if (changed)
        calculate();
}

void DesignWindow::watchInput(Field field, QLineEdit& edit) {
    connect(&edit, &QLineEdit::textEdited, this, [this, field] { inputEdited(field); });
    // Enter in any input is Calculate, as in a form.
    connect(&edit, &QLineEdit::returnPressed, this, &DesignWindow::calculate);
}

void DesignWindow::editField(Field field, std::string_view text) {
    m_search->finish();
    m_fields.setText(field, text);
    inputEdited(field);
}

void DesignWindow::inputEdited(Field field) {
    // The design is no longer the one a Fix or its list left, nor the one the list's
    // remedies were proven on: the session has forgotten its changes, and so does the stack.
    m_session.edited(field);
    m_undo->clear();
    m_marks.setStale(m_session.stale());
    showCarried();
    Q_EMIT commandsChanged();
}

void DesignWindow::showCarried() {
    for (Field field : kCarriedFields)
        m_marks.setCarried(field, m_session.holdsRunValue(field, m_fields));
}

void DesignWindow::calculate() {
    m_search->finish();
    m_session.calculate(m_fields, m_language);
    showSession(true);
    warnIfStopped();
}

void DesignWindow::warnIfStopped() {
    const std::optional<CalculateResult>& result = m_session.lastResult();
    // A run that ended the application has no window left to report in, and a cancelled
    // question is the user's own choice: no box for either.
    if (!result || result->completed() || !isVisible())
        return;
    const RunStop& stop = *result->calculation.outcome.stop;
    if (stop.reason != StopReason::QuestionUnanswered)
        QMessageBox::warning(this, windowTitle(), toQString(describe(stop, m_language)));
}

void DesignWindow::showSession(bool ran) {
    const std::optional<CalculateResult>& result = m_session.lastResult();
    const std::vector<Field> unreached = result ? result->unreached() : std::vector<Field>();
    for (Field field : kAllFields)
        m_marks.setUnreached(field, std::find(unreached.begin(), unreached.end(), field) !=
                                        unreached.end());
    m_marks.setStale(m_session.stale());
    showCarried();
    showVerdict();
    showCoreInputs();
    showDcRows();
    showMains();
    // The sheet is made once for each run, so that it keeps the time it was calculated when
    // Undo or Redo shows that run again; a stopped run leaves the last completed one's.
    if (!result) {
        m_lastReport.reset();
    } else if (result->completed() &&
               (ran || !m_lastReport || m_lastReport->entered != result->entered ||
                m_lastReport->shown != result->shown)) {
        m_lastReport = reportOfRun(result->entered, result->shown, result->calculation);
    }
    m_fields.edit(Field::txtRO).setCursorPosition(0);
    Q_EMIT commandsChanged();
}

void DesignWindow::showVerdict() {
    static constexpr Field kJudged[] = {Field::TextK1, Field::TextK2, Field::txtB, Field::txtU21,
                                        Field::txtRO};
    for (Field field : kJudged) {
        m_marks.setCheck(field, {});
        m_checkResults[indexOf(field)] = CheckResult::Pass;
    }
    const std::optional<CalculateResult>& result = m_session.lastResult();
    if (!result || !result->calculation.assessment)
        return;
    for (const FieldCheck& check : m_session.fieldChecks(m_language)) {
        FieldMarks::CheckLook look;
        look.toolTip = toQString(check.tip);
        // Not colour alone: the result's mark too, for whoever cannot tell red from green.
        look.mark = toQString(resultMark(check.result));
        m_checkResults[indexOf(check.field)] = check.result;
        if (check.result != CheckResult::Pass) {
            // Amber for a slot that winds only with care, red for what does not work.
            look.base = rgb(check.result == CheckResult::Tight ? kTightCheckBase : kFailCheckBase);
            look.text = QColor(Qt::black);
        }
        m_marks.setCheck(check.field, std::move(look));
    }

    // The verdict box's words and tone are the core's, as the web page shows them; the
    // command has written its line into txtRO. A long line steps its font down to show
    // whole, as every result does (FieldMarks).
    const VerdictBox& box = result->verdict;
    if (const Check* worst = worstCheck(*result->calculation.assessment))
        m_checkResults[indexOf(Field::txtRO)] = worst->result;
    FieldMarks::CheckLook verdict;
    if (box.tone == CheckResult::Fail)
        verdict.text = rgb(kFailVerdictText);
    else if (box.tone == CheckResult::Tight)
        verdict.text = rgb(kTightVerdictText);
    verdict.mark = toQString(resultMark(box.tone));
    // What a Fix or a remedy changed stays with the verdict until the next run.
    const std::string status = m_session.status(m_language);
    verdict.toolTip = toQString(status.empty() ? box.details : status + '\n' + box.details);
    m_marks.setCheck(Field::txtRO, std::move(verdict));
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
        return m_session.resultsCurrent();
    }
    return box.clickedButton() == printLast;
}

void DesignWindow::print() {
    m_search->finish();
    if (!m_lastReport) {
        //: Print pressed before any Calculate has completed.
        QMessageBox::information(this, windowTitle(), tr("还没有可打印的设计：请先计算。"));
        return;
    }
    if (m_session.stale() && !confirmStalePrint())
        return;
    // Headed with the design's name and file as they are now.
    previewReport(*this, *reportToPrint(), m_language);
}

std::optional<DesignReport> DesignWindow::reportToPrint() const {
    std::optional<DesignReport> report = m_lastReport;
    if (report && report->document) {
        report->document->name = m_documentName;
        report->document->file = m_documentFile;
    }
    return report;
}

void DesignWindow::showDesign(const FieldTexts& texts) {
    // A file keeps no runs; the session judges whether its texts are a completed run's, and
    // only then does anything show as checked (and the design print) before a Calculate.
    m_search->finish();
    m_session.open(m_fields, texts, m_language);
    m_undo->clear();
    showSession(false);
}

void DesignWindow::setDocument(std::string name, std::string file) {
    m_documentName = std::move(name);
    m_documentFile = std::move(file);
}

void DesignWindow::clear() {
    m_search->finish();
    m_session.clear(m_fields);
    m_undo->clear();
    showSession(false);
}

void DesignWindow::exitApplication() {
    m_fields.endApplication();
}

void DesignWindow::createLegend() {
    auto* legendLine = new QLabel(this);
    legendLine->setObjectName(QStringLiteral("legend"));
    legendLine->setGeometry(QRect(toPixels(kLegendPlace.left), toPixels(kLegendPlace.top),
                                  toPixels(kLegendPlace.width), toPixels(kLegendPlace.height)));
    legendLine->setFont(fontFor(FontRole::Window));
    legendLine->setTextFormat(Qt::RichText);
    legendLine->setWordWrap(true);
    legendLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legendLine->setText(
        legendHtml(m_language, QFontMetrics(legendLine->font()), legendLine->width() - 4));
    //: Tooltip of the legend under the form.
    legendLine->setToolTip(tr("颜色和标记的含义；说明见“帮助 > 说明”(F1)"));
}

void DesignWindow::setZoom(qreal zoom) {
    if (m_bases.empty()) {
        // The table's places and fonts, taken once, before any zoom.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            const auto* caption = dynamic_cast<const Caption*>(child);
            m_bases.push_back({child, child->geometry(), child->font(),
                               caption != nullptr ? caption->boxHeight() : 0});
        }
    }
    m_zoom = zoom;
    for (const Base& base : m_bases) {
        if (base.widget.isNull())
            continue;
        // A field's font is its marks' to set, at the zoom they are told.
        if (!m_fields.isFieldWidget(*base.widget))
            base.widget->setFont(zoomed(base.font, zoom));
        if (auto* caption = dynamic_cast<Caption*>(base.widget.data()))
            caption->setBox(
                zoomed(QRect(base.geometry.topLeft(), QSize(base.geometry.width(), base.boxHeight)),
                       zoom));
        else
            base.widget->setGeometry(zoomed(base.geometry, zoom));
    }
    m_marks.setZoom(zoom);
    setFixedSize(
        zoomed(QRect(0, 0, toPixels(kClientWidthTwips), toPixels(kClientHeightTwips)), zoom)
            .size());
    update();
}

void DesignWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    paintTableLines(painter, palette());
    if (!m_painted) {
        m_painted = true;
        // The children paint in the same pass; report once it has finished.
        QTimer::singleShot(0, this, &DesignWindow::firstPainted);
    }
}

} // namespace eidesign::ui
