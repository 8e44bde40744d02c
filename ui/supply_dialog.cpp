#include "ui/supply_dialog.h"

#include "design/supply.h"
#include "fields/outcome.h"
#include "ui/window_fields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace eidesign::ui {

SupplyDialog::SupplyDialog(const FormFields& fields, Language language, QWidget* parent)
    : QDialog(parent)
    , m_fields(fields)
    , m_language(language) {
    setObjectName(QStringLiteral("supply"));
    //: Title of the dialog that gives the mains: its frequency and tolerance.
    setWindowTitle(tr("电源"));
    setModal(true);
    m_frequency = new QComboBox(this);
    m_frequency->setObjectName(QStringLiteral("mainsHz"));
    m_frequency->setEditable(true);
    m_frequency->addItems({QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("50/60")});
    m_frequency->setCurrentText(toQString(fields.text(Field::mainsHz)));
    m_low = new QLineEdit(toQString(fields.text(Field::mainsLow)), this);
    m_low->setObjectName(QStringLiteral("mainsLow"));
    m_high = new QLineEdit(toQString(fields.text(Field::mainsHigh)), this);
    m_high->setObjectName(QStringLiteral("mainsHigh"));
    auto* form = new QFormLayout;
    //: Supply dialog: the mains frequency; 60 alone takes 50/60 of the turns per volt.
    form->addRow(tr("频率 (Hz)"), m_frequency);
    //: Supply dialog: the low end of the mains tolerance, a percentage from -30 to 0.
    form->addRow(tr("电压下限 (%)"), m_low);
    //: Supply dialog: the high end of the mains tolerance, a percentage from 0 to 30.
    form->addRow(tr("电压上限 (%)"), m_high);
    //: Supply dialog: what the three boxes do.
    auto* about = new QLabel(tr("只用于 60 Hz 时，每伏匝数取 50 Hz 的 50/60；50/60 Hz 按 50 Hz "
                                "绕制，两种频率都校核。电压两端的结果见设计表。"),
                             this);
    about->setWordWrap(true);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("supplyProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SupplyDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(about);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

std::string SupplyDialog::frequencyText() const {
    return utf8(m_frequency->currentText().trimmed());
}

std::string SupplyDialog::lowText() const {
    return utf8(m_low->text().trimmed());
}

std::string SupplyDialog::highText() const {
    return utf8(m_high->text().trimmed());
}

void SupplyDialog::take() {
    InMemoryFields trial;
    trial.setText(Field::mainsHz, frequencyText());
    trial.setText(Field::mainsLow, lowText());
    trial.setText(Field::mainsHigh, highText());
    const Expected<MainsSupply, RunStop> supply = readMainsSupply(trial);
    if (!supply) {
        m_problem->setText(toQString(describe(supply.error(), m_language)));
        m_problem->show();
        return;
    }
    accept();
}

} // namespace eidesign::ui
