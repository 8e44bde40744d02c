#include "ui/design_window.h"

#include "studies/calculate.h"
#include "studies/capacity.h"
#include "rectifier/dc_supply.h"
#include "checks/verdict.h"
#include "checks/verdict_box.h"
#include "fields/outcome.h"
#include "fields/windings.h"
#include "form/form_layout.h"
#include "tables/selection_tables.h"
#include "text/number_text.h"
#include "ui/caption.h"
#include "ui/rectifier_load_dialog.h"
#include "ui/window_fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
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
#include <QStringListModel>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>

#include <functional>
#include <memory>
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

// The controls the form table has no row for, in twips as its rows are. The tick that
// gives the core sits at the end of the core row, after the flux density's "T" and
// inside the frame (7320); the Fix button under the right end of the verdict box,
// outside the frame, as wide as "修正(I)" and its menu arrow need.
constexpr TwipsRect kCoreTickPlace{6150, 2520, 1140, 270};
constexpr TwipsRect kFixButtonPlace{7395, 1665, 930, 375};

// The arrow of a drop-down box, as the style draws it on the cbo boxes, small enough to
// leave "133.2" room in a box 49 px wide.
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

// A menu entry shows "&" as an access key: a remedy's own text must show it as it is.
QString menuText(std::string_view text) {
    return toQString(text).replace(u'&', QStringLiteral("&&"));
}

// Puts one window state back and forth; the first redo is the change itself, already made.
class ChangeCommand final : public QUndoCommand {
public:
    ChangeCommand(const QString& text, std::function<void()> undo, std::function<void()> redo)
        : QUndoCommand(text)
        , m_undo(std::move(undo))
        , m_redo(std::move(redo)) {}
    void undo() override { m_undo(); }
    void redo() override {
        if (m_done)
            m_redo();
        m_done = true;
    }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
    bool m_done = false;
};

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

    m_undo = new QUndoStack(this);
    createCaptions();
    createDropDowns();
    createTextBoxes();
    createButtons();
    createCoreTick();
    createFixButton();
    createDcMarks();
    if (m_fields.firstUnattached())
        throw std::logic_error("the window has no place for a field the core knows");
    for (Field field : kAllFields)
        m_fields.setText(field, startupText(field));
    m_marks.takeTableLooks();
    // Whoever sets a requirement (the dialog, a file, Undo, a run), the rows show it.
    m_fields.onHeldChange([this](Field) {
        showDcRows();
        Q_EMIT dcRequirementsChanged();
    });
    showDcRows();
    m_verdictPointSize = m_fields.edit(Field::txtRO).font().pointSizeF();
    coreTickChanged();
    setTabOrder();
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
        // Picking from the list is an edit as typing is, when it changes the text. Neither
        // activated nor currentIndexChanged tells: the box also takes the entry that
        // matches its text when it loses the focus, with the text unchanged.
        connect(box->lineEdit(), &QLineEdit::textChanged, this, [this, field] {
            if (!m_fields.writing())
                inputEdited(field);
        });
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

void DesignWindow::createCoreTick() {
    //: Check box at the end of the core row: the core is given in the two boxes before it
    //: instead of being chosen by the output power. At most 75 px wide with its box (10
    //: Latin letters).
    m_coreTick = new QCheckBox(tr("铁心已知"), this);
    place(*m_coreTick, controlName(Field::chkCore), kCoreTickPlace);
    // The buttons' proportional face: "Given core" in the window's half-width Latin
    // letters would not fit before the frame.
    m_coreTick->setFont(fontFor(FontRole::Arial9));
    //: Tooltip of the Given core check box.
    m_coreTick->setToolTip(
        tr("勾选后在左边填入铁心尺寸和叠厚，计算就用这个铁心，不再按输出功率选择"));
    m_fields.attach(Field::chkCore, *m_coreTick);
    connect(m_coreTick, &QCheckBox::stateChanged, this, &DesignWindow::coreTickChanged);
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

void DesignWindow::coreTickChanged() {
    const bool given = m_fields.text(Field::chkCore) == "1";
    for (Field field : {Field::TxtEI, Field::txtH}) {
        QLineEdit& edit = m_fields.edit(field);
        // Typed while given; the run's result, as any other, while not.
        edit.setReadOnly(!given);
        edit.setFocusPolicy(given ? Qt::StrongFocus : Qt::ClickFocus);
        m_marks.setInput(field, given);
    }
    showSizeArrow();
}

void DesignWindow::showSizeArrow() {
    // Only while the box is being typed in: the arrow takes the room of two digits, and
    // "133.2" must read whole in a box 49 px wide.
    QLineEdit& size = m_fields.edit(Field::TxtEI);
    size.actions().constFirst()->setVisible(!size.isReadOnly() && size.hasFocus());
}

void DesignWindow::createFixButton() {
    m_fixButton = new QToolButton(this);
    place(*m_fixButton, "cmdFix", kFixButtonPlace);
    //: Button under the verdict, 62 px wide with its menu arrow; & marks the access key,
    //: which must differ from the other buttons' (C, L, P, X) and the menus' (F, E, H).
    m_fixButton->setText(tr("修正(&I)"));
    //: Tooltip of the Fix button.
    m_fixButton->setToolTip(tr("应用能通过全部检查的最佳修正方案；箭头列出全部方案"));
    m_fixButton->setFont(fontFor(FontRole::Arial9));
    m_fixButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_fixButton->setFocusPolicy(Qt::StrongFocus);
    m_fixMenu = new QMenu(m_fixButton);
    m_fixMenu->setObjectName(QStringLiteral("fixMenu"));
    m_fixButton->setMenu(m_fixMenu);
    connect(m_fixMenu, &QMenu::aboutToShow, this, &DesignWindow::listRemedies);
    connect(m_fixButton, &QToolButton::clicked, this, &DesignWindow::fix);
}

void DesignWindow::createDcMarks() {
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
        mark->hide();
        connect(mark, &QToolButton::clicked, this, [this, k] { editRectifierLoad(k); });
        m_dcMarks[i] = mark;
    }
}

int DesignWindow::rectifierRowOf(int winding) const {
    const auto text = [this](int k) {
        return m_fields.text(kDcFields[static_cast<std::size_t>(k)]);
    };
    // A centre tap takes the row after its own; the core stops on a requirement there.
    if (winding > kFirstSecondary) {
        const std::optional<DcRequirement> above = parseDcRequirement(text(winding - 1));
        if (above && above->kind == RectifierKind::CentreTap)
            return winding - 1;
    }
    return text(winding).empty() ? 0 : winding;
}

QString DesignWindow::dcToolTip(int row) const {
    const auto i = static_cast<std::size_t>(row);
    const std::string text = m_fields.text(kDcFields[i]);
    const std::optional<DcRequirement> requirement = parseDcRequirement(text);
    if (!requirement) {
        return toQString(
            describe({StopReason::NotADcRequirement, kDcFields[i], row, text}, m_language));
    }
    QStringList lines;
    lines << toQString(describeDcRequirement(*requirement, row, m_language));
    // What the last completed run worked out for this very requirement.
    if (m_lastResult && m_lastResult->shown[indexOf(kDcFields[i])] == text) {
        for (const DcSecondary& dc : m_lastResult->calculation.dc) {
            if (dc.winding != row)
                continue;
            for (const std::string& line : describeDcSide(dc, m_language))
                lines << toQString(line);
            lines << toQString(describeDcCheck(dc, m_language));
        }
    }
    //: Last line of the tooltip of a secondary that feeds a rectifier.
    lines << tr("右键菜单“整流负载…”可修改或移除。");
    return lines.join(u'\n');
}

void DesignWindow::showDcRows() {
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int row = rectifierRowOf(k);
        const QString tip = row == 0 ? QString() : dcToolTip(row);
        const bool fed = !tip.isEmpty();
        for (Field field : {kVoltageFields[i], kCurrentFields[i]}) {
            // Found by a Calculate while the row is DC-fed: a result, read-only, passed by
            // Tab, and faded when the inputs change, as any other result.
            QLineEdit& edit = m_fields.edit(field);
            edit.setReadOnly(fed);
            edit.parentWidget()->setFocusPolicy(fed ? Qt::ClickFocus : m_dropDownFocus);
            m_marks.setInput(field, !fed);
            m_marks.setDcFed(field, tip);
        }
        m_dcMarks[i]->setToolTip(tip);
        m_dcMarks[i]->setVisible(fed);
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
    const int row = rectifierRowOf(winding) == 0 ? winding : rectifierRowOf(winding);
    RectifierLoadDialog dialog(m_fields, row, m_language, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    editField(kDcFields[static_cast<std::size_t>(row)], dialog.requirementText());
    // The row's voltage and current are the core's to find; a removed requirement leaves
    // them as the last run found them, for the user to type over.
    if (!dialog.requirementText().empty())
        calculate();
}

void DesignWindow::setTabOrder() {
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
    // The design is no longer the one a Fix or its list left, nor the one the list's
    // remedies were proven on.
    forgetChanges();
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
    m_fields.forgetAnswer();
    const CalculateResult result = calculateCommand(m_carried, m_fields, m_language);
    showRun(result, m_fields.answer());
}

void DesignWindow::showRun(const CalculateResult& result, std::optional<std::string> answer) {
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
        m_lastResult = result;
        m_lastAnswer = std::move(answer);
        showDcRows();
        return;
    }
    m_lastResult.reset();
    m_lastAnswer.reset();
    showDcRows();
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

bool DesignWindow::resultsCurrent() const {
    return m_lastResult.has_value() && !m_marks.stale(Field::txtP2);
}

void DesignWindow::fix() {
    State before = state();
    m_fields.forgetAnswer();
    const FixResult fixed = fixCommand(m_carried, m_fields, m_language);
    before.texts = fixed.before;
    const std::optional<std::string> answer = m_fields.answer();
    showRun(fixed.result, answer);
    const QString sentence = toQString(describe(fixed, m_language));
    if (fixed.outcome == FixOutcome::NotCompleted)
        return; // the run's own warning has said why, or the user cancelled the question
    if (fixed.outcome != FixOutcome::Applied) {
        if (fixed.outcome == FixOutcome::NothingPasses)
            m_remedies = RemedyList{fixed.fixedFrom, fixed.remedies, answer, std::nullopt};
        // Nothing has changed that would show it: say so.
        if (isVisible()) {
            QMessageBox box(QMessageBox::Information, windowTitle(), sentence, QMessageBox::Ok,
                            this);
            box.setObjectName(QStringLiteral("fixOutcome"));
            box.exec();
        }
        return;
    }
    std::optional<std::size_t> applied;
    for (std::size_t i = 0; i < fixed.remedies.size() && !applied; ++i) {
        if (fixed.remedies[i].changes == fixed.applied->changes)
            applied = i;
    }
    m_remedies = RemedyList{fixed.fixedFrom, fixed.remedies, answer, applied};
    // What was changed stays with the verdict until the next run.
    m_marks.addCheckToolTip(Field::txtRO, sentence);
    QLineEdit& verdict = m_fields.edit(Field::txtRO);
    //: What Undo takes back after a Fix, as in "Undo Fix".
    pushChange(tr("修正"), std::move(before));
    if (isVisible())
        QToolTip::showText(verdict.mapToGlobal(QPoint(0, verdict.height())), sentence, &verdict);
}

void DesignWindow::applyRemedy(std::size_t index) {
    if (!m_remedies || index >= m_remedies->remedies.size())
        return;
    RemedyList list = *m_remedies;
    State before = state();
    // The remedy was proven on these texts with its changes, and on the core the question
    // was answered with there.
    eidesign::applyRemedy(m_carried, m_fields, list.provenOn, list.remedies[index]);
    m_fields.setStandingAnswer(list.answer);
    const CalculateResult result = calculateCommand(m_carried, m_fields, m_language);
    m_fields.setStandingAnswer(std::nullopt);
    showRun(result, list.answer);
    list.applied = index;
    m_remedies = std::move(list);
    //: What Undo takes back after a remedy chosen from the Fix list: "Undo Remedy".
    pushChange(tr("修正方案"), std::move(before));
}

void DesignWindow::listRemedies() {
    m_fixMenu->clear();
    if (!m_remedies && resultsCurrent() && m_lastResult->calculation.assessment &&
        worstCheck(*m_lastResult->calculation.assessment)) {
        m_remedies = RemedyList{m_lastResult->shown, remediesOf(*m_lastResult, m_lastResult->shown),
                                m_lastAnswer, std::nullopt};
    }
    if (m_remedies) {
        for (std::size_t i = 0; i < m_remedies->remedies.size(); ++i) {
            QAction* entry = m_fixMenu->addAction(
                menuText(remedyLine(m_remedies->remedies[i], m_remedies->provenOn, m_language)));
            entry->setObjectName(QStringLiteral("remedy%1").arg(i));
            // The one in the fields now is ticked.
            entry->setCheckable(true);
            entry->setChecked(m_remedies->applied == i);
            connect(entry, &QAction::triggered, this, [this, i] { applyRemedy(i); });
        }
        if (m_remedies->remedies.empty())
            //: The Fix list of a design that no remedy improves.
            m_fixMenu->addAction(tr("没有修正方案"))->setEnabled(false);
    } else if (resultsCurrent()) {
        //: The Fix list of a design that passes every check.
        m_fixMenu->addAction(tr("设计已通过全部检查"))->setEnabled(false);
    } else {
        //: The Fix list before a Calculate, or after an input was edited since.
        m_fixMenu->addAction(tr("请先计算"))->setEnabled(false);
    }
    m_fixMenu->addSeparator();
    //: Entry of the Fix list: how much more load the core of the design shown can carry.
    QAction* capacity = m_fixMenu->addAction(tr("这个铁心能带多大负载？(&W)"));
    capacity->setObjectName(QStringLiteral("actionCapacity"));
    capacity->setEnabled(resultsCurrent());
    connect(capacity, &QAction::triggered, this, &DesignWindow::showCapacity);
}

void DesignWindow::showCapacity() {
    if (!resultsCurrent())
        return;
    const Capacity capacity =
        designCapacity(m_lastResult->shown, m_lastResult->calculation.outcome.values);
    QMessageBox box(QMessageBox::Information, windowTitle(),
                    toQString(capacitySentence(capacity, m_language)), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("capacity"));
    box.exec();
}

DesignWindow::State DesignWindow::state() const {
    State now;
    now.texts = readFieldTexts(m_fields);
    now.carried = m_carried;
    now.marks = m_marks.state();
    now.result = m_lastResult;
    now.answer = m_lastAnswer;
    now.report = m_lastReport;
    now.remedies = m_remedies;
    now.checkResults = m_checkResults;
    now.calculated = m_calculated;
    now.lastRunCompleted = m_lastRunCompleted;
    return now;
}

void DesignWindow::restore(const State& state) {
    for (Field field : kAllFields)
        m_fields.setText(field, state.texts[indexOf(field)]);
    m_carried = state.carried;
    m_marks.restore(state.marks);
    m_lastResult = state.result;
    m_lastAnswer = state.answer;
    m_lastReport = state.report;
    m_remedies = state.remedies;
    m_checkResults = state.checkResults;
    m_calculated = state.calculated;
    m_lastRunCompleted = state.lastRunCompleted;
    m_fields.edit(Field::txtRO).setCursorPosition(0);
    showDcRows();
}

void DesignWindow::pushChange(const QString& text, State before) {
    auto undo = [this, state = std::move(before)] {
        restore(state);
    };
    auto redo = [this, state = state()] {
        restore(state);
    };
    m_undo->push(new ChangeCommand(text, std::move(undo), std::move(redo)));
}

void DesignWindow::forgetChanges() {
    m_remedies.reset();
    m_undo->clear();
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
        const std::optional<Field> shownIn = checkedField(check.kind);
        if (!shownIn)
            continue;
        const Field field = *shownIn;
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
    m_lastResult.reset();
    m_lastAnswer.reset();
    forgetChanges();
    m_marks.setStale(false);
    for (Field field : kAllFields) {
        m_fields.setText(field, texts[indexOf(field)]);
        m_marks.setUnreached(field, false);
        m_marks.setCheck(field, {});
        m_checkResults[indexOf(field)] = CheckResult::Pass;
    }
    markCarriedValues();
    showDcRows();
}

void DesignWindow::setDocument(std::string name, std::string file) {
    m_documentName = std::move(name);
    m_documentFile = std::move(file);
}

void DesignWindow::clear() {
    forgetChanges();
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
