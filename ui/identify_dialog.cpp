#include "ui/identify_dialog.h"

#include "text/number_text.h"
#include "ui/window_fields.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace eidesign::ui {
namespace {

// P1 and the seven secondaries the form has.
constexpr int kWindingRows = 8;
constexpr int kNoLoadRows = 2;

// A box's text as the core reads it: UTF-8, without the blanks around it.
std::string trimmedUtf8(const QString& text) {
    return utf8(text.trimmed());
}

QString cellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed() : QString();
}

void setCell(QTableWidget& table, int row, int column, const QString& text) {
    table.setItem(row, column, new QTableWidgetItem(text));
}

// A box's number; 0 for an empty one, NaN for one that spells none, so that the core's
// checks name the key.
double numberIn(const QString& text) {
    if (text.isEmpty())
        return 0;
    return parseNumber(trimmedUtf8(text)).value_or(std::nan(""));
}

} // namespace

IdentifyDialog::IdentifyDialog(Language language, QWidget* parent)
    : QDialog(parent)
    , m_language(language) {
    setObjectName(QStringLiteral("identify"));
    //: Title of the dialog that identifies a transformer from what was measured on it.
    setWindowTitle(tr("识别变压器"));
    setModal(true);
    const auto box = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    m_supply = box("identifySupply");
    m_core = box("identifyCore");
    m_testTurns = box("identifyTestTurns");
    m_testVolts = box("identifyTestVolts");
    m_temperature = box("identifyTemperature");
    m_temperature->setText(QStringLiteral("20"));
    auto* form = new QFormLayout;
    //: Identify dialog: the mains the readings were taken at.
    form->addRow(tr("电源电压 (V)"), m_supply);
    //: Identify dialog: the core as lamination size x stack height in mm.
    form->addRow(tr("铁心（尺寸x叠厚，mm）"), m_core);
    //: Identify dialog: the turns of the test winding wound over the coil.
    form->addRow(tr("测试绕组匝数"), m_testTurns);
    //: Identify dialog: the volts the test winding shows at the supply.
    form->addRow(tr("测试绕组电压 (V)"), m_testVolts);
    //: Identify dialog: the windings' temperature when their resistance was read.
    form->addRow(tr("测电阻时温度 (°C)"), m_temperature);

    m_windings = new QTableWidget(kWindingRows, 3, this);
    m_windings->setObjectName(QStringLiteral("identifyWindings"));
    //: Identify dialog, windings table: the columns; the first row is the primary.
    m_windings->setHorizontalHeaderLabels({tr("绕组"), tr("开路电压 (V)"), tr("直流电阻 (Ω)")});
    m_windings->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < kWindingRows; ++row)
        setCell(*m_windings, row, 0,
                row == 0 ? QStringLiteral("P1") : QStringLiteral("S%1").arg(row));
    m_noLoad = new QTableWidget(kNoLoadRows, 3, this);
    m_noLoad->setObjectName(QStringLiteral("identifyNoLoad"));
    //: Identify dialog, no-load table: the columns, each reading optional.
    m_noLoad->setHorizontalHeaderLabels(
        {tr("空载电压 (V)"), tr("空载电流 (A)"), tr("空载功率 (W)")});
    m_noLoad->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Each table as tall as its rows, so that the identification has the room below.
    for (QTableWidget* table : {m_windings, m_noLoad})
        table->setFixedHeight(table->verticalHeader()->length() +
                              table->horizontalHeader()->sizeHint().height() +
                              2 * table->frameWidth());

    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("identifyResult"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    //: Identify dialog: works out the turns, wires and capacity from the readings.
    QPushButton* identify = buttons->addButton(tr("识别(&I)"), QDialogButtonBox::ActionRole);
    identify->setObjectName(QStringLiteral("identifyRun"));
    //: Identify dialog: opens the design the readings identify in the window.
    m_open = buttons->addButton(tr("打开为设计(&O)"), QDialogButtonBox::AcceptRole);
    m_open->setObjectName(QStringLiteral("identifyOpen"));
    m_open->setEnabled(false);
    connect(identify, &QPushButton::clicked, this, &IdentifyDialog::identify);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An edit makes the identification older than the boxes.
    const auto edited = [this] {
        m_identification.reset();
        m_open->setEnabled(false);
    };
    for (QLineEdit* edit : {m_supply, m_core, m_testTurns, m_testVolts, m_temperature})
        connect(edit, &QLineEdit::textEdited, this, edited);
    connect(m_windings, &QTableWidget::itemChanged, this, edited);
    connect(m_noLoad, &QTableWidget::itemChanged, this, edited);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_windings);
    layout->addWidget(m_noLoad);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
    resize(640, 800);
}

void IdentifyDialog::setMeasurements(const Measurements& m) {
    m_supply->setText(toQString(formatNumber(m.supply)));
    m_core->setText(toQString(m.coreSize + "x" + m.coreStack));
    m_testTurns->setText(toQString(formatNumber(m.testTurns)));
    m_testVolts->setText(toQString(formatNumber(m.testVolts)));
    m_temperature->setText(toQString(formatNumber(m.temperature)));
    for (int row = 0; row < kWindingRows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        const bool given = k < m.windings.size();
        if (given)
            setCell(*m_windings, row, 0, toQString(m.windings[k].name));
        setCell(*m_windings, row, 1,
                given ? toQString(formatNumber(m.windings[k].openCircuitVolts)) : QString());
        setCell(*m_windings, row, 2,
                given ? toQString(formatNumber(m.windings[k].resistance)) : QString());
    }
    for (int row = 0; row < kNoLoadRows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        const NoLoadMeasurement* reading = k < m.noLoad.size() ? &m.noLoad[k] : nullptr;
        const auto text = [](std::optional<double> value) {
            return value ? toQString(formatNumber(*value)) : QString();
        };
        setCell(*m_noLoad, row, 0, reading ? text(reading->volts) : QString());
        setCell(*m_noLoad, row, 1, reading ? text(reading->amps) : QString());
        setCell(*m_noLoad, row, 2, reading ? text(reading->watts) : QString());
    }
}

Expected<Measurements, MeasurementProblem> IdentifyDialog::measurements() const {
    Measurements m;
    m.supply = numberIn(m_supply->text());
    const std::string core = trimmedUtf8(m_core->text());
    // The size and the stack either side of "x", "X" or "×" (two bytes in UTF-8); a text
    // without both stays empty, which the core's check names.
    const std::size_t x = core.find_first_of("xX×");
    const std::size_t stack = x == std::string::npos ? x : core.find_first_not_of("xX×", x);
    if (stack != std::string::npos) {
        m.coreSize = core.substr(0, x);
        m.coreStack = core.substr(stack);
    }
    m.testTurns = numberIn(m_testTurns->text());
    m.testVolts = numberIn(m_testVolts->text());
    m.temperature =
        m_temperature->text().trimmed().isEmpty() ? 20 : numberIn(m_temperature->text());
    // The rows down to the last with a figure in it; a row left empty between is refused.
    int last = 0;
    for (int row = 0; row < kWindingRows; ++row) {
        if (!cellText(*m_windings, row, 1).isEmpty() || !cellText(*m_windings, row, 2).isEmpty())
            last = row + 1;
    }
    for (int row = 0; row < last; ++row) {
        QString name = cellText(*m_windings, row, 0);
        if (name.isEmpty())
            name = row == 0 ? QStringLiteral("P1") : QStringLiteral("S%1").arg(row);
        m.windings.push_back({trimmedUtf8(name), numberIn(cellText(*m_windings, row, 1)),
                              numberIn(cellText(*m_windings, row, 2))});
    }
    for (int row = 0; row < kNoLoadRows; ++row) {
        const QString volts = cellText(*m_noLoad, row, 0);
        if (volts.isEmpty())
            continue;
        NoLoadMeasurement reading{numberIn(volts), std::nullopt, std::nullopt};
        if (const QString amps = cellText(*m_noLoad, row, 1); !amps.isEmpty())
            reading.amps = numberIn(amps);
        if (const QString watts = cellText(*m_noLoad, row, 2); !watts.isEmpty())
            reading.watts = numberIn(watts);
        m.noLoad.push_back(reading);
    }
    if (const Expected<void, MeasurementProblem> checked = checkMeasurements(m); !checked)
        return checked.error();
    return m;
}

void IdentifyDialog::identify() {
    m_identification.reset();
    m_open->setEnabled(false);
    const Expected<Measurements, MeasurementProblem> m = measurements();
    if (!m) {
        m_result->setText(toQString(describe(m.error(), m_language)));
        return;
    }
    Expected<Identification, IdentifyFailure> found = identifyTransformer(*m);
    if (!found) {
        m_result->setText(toQString(describe(found.error().stop, m_language)));
        return;
    }
    QStringList lines;
    for (const std::string& line : identificationLines(*found, m_language))
        lines << toQString(line);
    m_result->setText(lines.join(u'\n'));
    m_identification = std::move(*found);
    m_open->setEnabled(true);
}

} // namespace eidesign::ui
