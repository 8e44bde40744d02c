#include "ui/rectifier_load_dialog.h"

#include "rectifier/dc_supply.h"
#include "fields/outcome.h"
#include "fields/windings.h"
#include "text/number_text.h"
#include "ui/window_fields.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace eidesign::ui {
namespace {

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QString windingName(int winding) {
    return toQString(kWindingNames[static_cast<std::size_t>(winding)]);
}

// A value the requirement can hold: a plain number above 0 (its unit stands beside the box).
std::optional<double> positive(const QLineEdit& edit) {
    const std::optional<double> value = parseNumber(utf8(edit.text()));
    if (!value || !std::isfinite(*value) || !(*value > 0))
        return std::nullopt;
    return value;
}

} // namespace

RectifierLoadDialog::RectifierLoadDialog(const FormFields& fields, int winding, Language language,
                                         QWidget* parent)
    : QDialog(parent)
    , m_fields(fields)
    , m_winding(winding)
    , m_language(language) {
    setObjectName(QStringLiteral("rectifierLoad"));
    const QString name = windingName(winding);
    //: Title of the dialog that gives a secondary's rectifier load; %1 the row, as S1.
    setWindowTitle(tr("整流负载：%1").arg(name));
    setModal(true);
    // Wide enough that the sentences take a line or two, not a column.
    setMinimumWidth(400);

    auto* layout = new QVBoxLayout(this);
    //: The sentence at the top of the Rectifier load dialog; %1 the row, as S1.
    auto* heading = new QLabel(tr("%1 接整流器和滤波电容。计算按下面的直流要求求出它的交流电压和"
                                  "电流。")
                                   .arg(name),
                               this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    //: Rectifier load: the kind of rectifier, a bridge of four diodes.
    m_bridge = new QRadioButton(tr("桥式整流"), this);
    m_bridge->setObjectName(QStringLiteral("bridge"));
    layout->addWidget(m_bridge);
    if (winding < kLastSecondary) {
        //: Rectifier load: a full-wave centre tap over this row (%1) and the next (%2).
        m_centreTap = new QRadioButton(
            tr("全波中心抽头（%1 与 %2，双线并绕）").arg(name, windingName(winding + 1)), this);
    } else {
        //: Rectifier load: a full-wave centre tap, which S7 cannot have.
        m_centreTap = new QRadioButton(tr("全波中心抽头"), this);
        m_centreTap->setEnabled(false);
        // The core's own reason, as a Calculate would give it.
        m_centreTap->setToolTip(
            toQString(describe({StopReason::CentreTapWithoutHalf, kDcFields[8], 8, {}}, language)));
    }
    m_centreTap->setObjectName(QStringLiteral("centreTap"));
    layout->addWidget(m_centreTap);
    //: Rectifier load: why there is no half-wave choice.
    auto* halfWave = new QLabel(tr("不提供半波整流：它的直流电流会磁化铁心。"), this);
    halfWave->setObjectName(QStringLiteral("halfWave"));
    halfWave->setWordWrap(true);
    layout->addWidget(halfWave);

    auto* form = new QFormLayout;
    const auto addNumber = [this, form](const QString& label, const char* objectName,
                                        const QString& unit) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(objectName));
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(unit, this));
        form->addRow(label, row);
        return edit;
    };
    //: Rectifier load: the DC voltage the rectifier gives at full load, in V.
    m_voltage = addNumber(tr("满载直流电压"), "dcVoltage", QStringLiteral("V"));
    //: Rectifier load: the DC current of the load, in A.
    m_current = addNumber(tr("直流电流"), "dcCurrent", QStringLiteral("A"));
    //: Rectifier load: the reservoir capacitor after the rectifier, in µF.
    m_capacitance = addNumber(tr("滤波电容"), "dcCapacitance", QStringLiteral("µF"));
    layout->addLayout(form);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    QPalette red = m_problem->palette();
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    m_problem->setPalette(red);
    m_problem->hide();
    layout->addWidget(m_problem);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //: Rectifier load: the button that takes the requirement away; the row is typed again.
    QPushButton* remove = buttons->addButton(tr("移除(&R)"), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("removeRequirement"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RectifierLoadDialog::takeRequirement);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove, &QPushButton::clicked, this, &RectifierLoadDialog::removeRequirement);
    layout->addWidget(buttons);

    const Field field = kDcFields[static_cast<std::size_t>(winding)];
    const std::string text = fields.text(field);
    remove->setEnabled(!text.empty());
    m_bridge->setChecked(true);
    if (const std::optional<DcRequirement> now = parseDcRequirement(text)) {
        m_centreTap->setChecked(now->kind == RectifierKind::CentreTap);
        m_voltage->setText(toQString(formatNumber(now->Vdc)));
        m_current->setText(toQString(formatNumber(now->Idc)));
        m_capacitance->setText(toQString(formatNumber(now->C * 1e6)));
    } else if (!text.empty()) {
        // A file may hold a text that is no requirement: say so, as a Calculate would.
        m_problem->setText(
            toQString(describe({StopReason::NotADcRequirement, field, winding, text}, language)));
        m_problem->show();
    }
}

void RectifierLoadDialog::refuse(const QString& why, QLineEdit* where) {
    m_problem->setText(why);
    m_problem->show();
    if (where != nullptr) {
        where->setFocus();
        where->selectAll();
    }
}

void RectifierLoadDialog::takeRequirement() {
    const std::optional<double> Vdc = positive(*m_voltage);
    if (!Vdc) {
        //: Rectifier load: OK with a DC voltage that is no number above 0.
        refuse(tr("满载直流电压必须是大于 0 的数（伏）。"), m_voltage);
        return;
    }
    const std::optional<double> Idc = positive(*m_current);
    if (!Idc) {
        //: Rectifier load: OK with a DC current that is no number above 0.
        refuse(tr("直流电流必须是大于 0 的数（安）。"), m_current);
        return;
    }
    const std::optional<double> microfarads = positive(*m_capacitance);
    if (!microfarads) {
        //: Rectifier load: OK with a capacitance that is no number above 0.
        refuse(tr("滤波电容必须是大于 0 的数（微法）。"), m_capacitance);
        return;
    }
    DcRequirement requirement;
    requirement.kind = m_centreTap->isChecked() ? RectifierKind::CentreTap : RectifierKind::Bridge;
    requirement.Vdc = *Vdc;
    requirement.Idc = *Idc;
    requirement.C = *microfarads * 1e-6;
    const std::string text = dcRequirementText(requirement);

    // Whether the core takes this row so: on the fields as they are, with no other row's
    // requirement but the next one's, which a centre tap would take over.
    InMemoryFields trial(readFieldTexts(m_fields));
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const bool next = k == m_winding + 1 && requirement.kind == RectifierKind::CentreTap;
        if (k != m_winding && !next)
            trial.setText(kDcFields[static_cast<std::size_t>(k)], "");
    }
    trial.setText(kDcFields[static_cast<std::size_t>(m_winding)], text);
    if (const auto rows = readDcRequirements(trial); !rows) {
        refuse(toQString(describe(rows.error(), m_language)), nullptr);
        return;
    }
    m_text = text;
    accept();
}

void RectifierLoadDialog::removeRequirement() {
    m_text.clear();
    accept();
}

} // namespace eidesign::ui
