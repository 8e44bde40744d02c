#include "ui/rectifier_load_dialog.h"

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

#include <optional>

namespace eidesign::ui {
namespace {

QString windingName(int winding) {
    return toQString(kWindingNames[static_cast<std::size_t>(winding)]);
}

} // namespace

RectifierLoadDialog::RectifierLoadDialog(const DesignSession& session, const FormFields& fields,
                                         int winding, Language language, QWidget* parent)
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

    m_bridge->setChecked(true);
    remove->setEnabled(false);
    for (const DcRowView& row : session.dcRows(fields, language)) {
        if (row.winding != winding)
            continue;
        remove->setEnabled(true);
        if (const std::optional<DcRequirement>& now = row.requirement) {
            m_centreTap->setChecked(now->kind == RectifierKind::CentreTap);
            // A least trough keeps its "min" in the box, as the grammar reads it.
            m_voltage->setText(toQString((now->minimum ? "min" : "") + formatNumber(now->Vdc)));
            m_current->setText(toQString(formatNumber(now->Idc)));
            m_capacitance->setText(toQString(formatNumber(now->C * 1e6)));
        } else {
            // A file may hold a text that is no requirement: say so, as a Calculate would.
            m_problem->setText(toQString(row.tip));
            m_problem->show();
        }
    }
}

void RectifierLoadDialog::refuse(const QString& why, QWidget* where) {
    m_problem->setText(why);
    m_problem->show();
    if (where != nullptr) {
        where->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(where))
            edit->selectAll();
    }
}

void RectifierLoadDialog::takeRequirement() {
    // The boxes' texts as typed, units and all: the session reads them as the grammar of
    // the dc field does, and judges the row on the fields as they are.
    const Expected<std::string, DcRefusal> entry = DesignSession::dcEntry(
        m_fields, m_winding, m_centreTap->isChecked() ? "ct" : "bridge", utf8(m_voltage->text()),
        utf8(m_current->text()), utf8(m_capacitance->text()), m_language);
    if (!entry) {
        QWidget* where = nullptr;
        if (const std::optional<DcBox> part = entry.error().part) {
            switch (*part) {
            case DcBox::Kind:
                where = m_bridge;
                break;
            case DcBox::Volts:
                where = m_voltage;
                break;
            case DcBox::Amps:
                where = m_current;
                break;
            case DcBox::Microfarads:
                where = m_capacitance;
                break;
            }
        }
        refuse(toQString(entry.error().reason), where);
        return;
    }
    m_text = *entry;
    accept();
}

void RectifierLoadDialog::removeRequirement() {
    m_text.clear();
    accept();
}

} // namespace eidesign::ui
