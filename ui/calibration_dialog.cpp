#include "ui/calibration_dialog.h"

#include "files/file_io.h"
#include "ui/window_fields.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace eidesign::ui {
namespace {

// What the measurements box starts with: every key the core reads, with figures to type over.
constexpr const char* kTemplate = R"({"supply": 230,
 "noLoad": {"volts": 230, "amps": 0.092, "watts": 2.6},
 "secondaries": [{"name": "S1", "openCircuitVolts": 13.6,
                  "loadAmps": 3, "loadedVolts": 11.45}],
 "resistances": [{"name": "P1", "ohms": 78.5, "celsius": 22},
                 {"name": "S1", "ohms": 0.262, "celsius": 22}],
 "slotBuilds": {"primary": 6.9, "secondary": 7.1},
 "rise": 41}
)";

QString jsonFilter() {
    //: The file dialogs' filter of measurement and profile files.
    return CalibrationDialog::tr("JSON 文件 (*.json)");
}

} // namespace

QString CalibrationDialog::commandText() {
    //: Design > Calibrate from a wound unit: fits a shop profile to measurements of a unit.
    return tr("由样机校准(&B)…");
}

CalibrationDialog::CalibrationDialog(FieldTexts texts, std::optional<std::string> answer,
                                     Language language, QWidget* parent)
    : QDialog(parent)
    , m_texts(std::move(texts))
    , m_answer(std::move(answer))
    , m_language(language) {
    setObjectName(QStringLiteral("calibration"));
    //: Title of the dialog that calibrates the estimates from a wound unit.
    setWindowTitle(tr("由样机校准"));
    setModal(true);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    //: Calibration dialog: what to type into the measurements box.
    auto* about = new QLabel(tr("在下框中填写按此设计绕制的样机的实测值（JSON，键名同命令行 "
                                "--calibrate）：空载电流与功率、次级开路与负载电压、绕组电阻、"
                                "各槽绕组厚度及可选的一小时温升。"),
                             this);
    about->setWordWrap(true);
    m_measurements = new QPlainTextEdit(QString::fromUtf8(kTemplate), this);
    m_measurements->setObjectName(QStringLiteral("measurements"));
    m_measurements->setFont(fixed);
    //: Calibration dialog: opens a measurements file into the box.
    auto* open = new QPushButton(tr("打开(&O)…"), this);
    //: Calibration dialog: fits the factors to the measurements.
    auto* fitButton = new QPushButton(tr("拟合(&F)"), this);
    fitButton->setObjectName(QStringLiteral("fit"));
    m_result = new QPlainTextEdit(this);
    m_result->setObjectName(QStringLiteral("fitResult"));
    m_result->setReadOnly(true);
    m_result->setFont(fixed);
    m_result->setMinimumWidth(620);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("profileName"));
    //: Calibration dialog: the shop profile's name, before it is saved.
    m_name->setText(tr("我的车间"));
    //: Calibration dialog: saves the fitted factors as a shop profile file.
    m_save = new QPushButton(tr("保存配置(&S)…"), this);
    m_save->setObjectName(QStringLiteral("saveProfile"));
    //: Calibration dialog: takes the fitted profile for this window's estimates.
    m_use = new QPushButton(tr("用于本设计(&U)"), this);
    m_use->setObjectName(QStringLiteral("useProfile"));
    m_save->setEnabled(false);
    m_use->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addWidget(open);
    row->addStretch();
    row->addWidget(fitButton);
    auto* form = new QFormLayout;
    //: Calibration dialog: the label of the profile's name box.
    form->addRow(tr("配置名称"), m_name);
    auto* profileRow = new QHBoxLayout;
    profileRow->addLayout(form);
    profileRow->addWidget(m_save);
    profileRow->addWidget(m_use);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(open, &QPushButton::clicked, this, &CalibrationDialog::openMeasurements);
    connect(fitButton, &QPushButton::clicked, this, &CalibrationDialog::fit);
    connect(m_save, &QPushButton::clicked, this, &CalibrationDialog::saveProfile);
    connect(m_use, &QPushButton::clicked, this, [this] {
        m_chosen = profile();
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(m_measurements, 2);
    layout->addLayout(row);
    layout->addWidget(m_result, 3);
    layout->addLayout(profileRow);
    layout->addWidget(buttons);
}

void CalibrationDialog::fit() {
    m_fit.reset();
    const Expected<UnitMeasurements, std::string> measured =
        readMeasurements(utf8(m_measurements->toPlainText()), m_language);
    if (!measured) {
        m_result->setPlainText(toQString(measured.error()));
    } else {
        Expected<Calibration, std::string> fitted =
            calibrate(m_texts, m_answer, *measured, m_language);
        if (!fitted) {
            m_result->setPlainText(toQString(fitted.error()));
        } else {
            m_result->setPlainText(toQString(calibrationText(*fitted, m_language)));
            m_fit = std::move(*fitted);
        }
    }
    m_save->setEnabled(m_fit.has_value());
    m_use->setEnabled(m_fit.has_value());
}

std::optional<ShopProfile> CalibrationDialog::profile() const {
    if (!m_fit)
        return std::nullopt;
    std::string name = utf8(m_name->text().trimmed());
    if (name.empty())
        name = utf8(tr("我的车间"));
    return profileOf(*m_fit, std::move(name));
}

QString CalibrationDialog::resultText() const {
    return m_result->toPlainText();
}

void CalibrationDialog::openMeasurements() {
    //: Title of the file dialog that opens a unit's measurements.
    const QString path = QFileDialog::getOpenFileName(this, tr("打开测量值"), {}, jsonFilter());
    if (path.isEmpty())
        return;
    // A measurements file is a few hundred bytes: 64 kB is far more than one needs.
    const Expected<std::string, FileReadFailure> bytes = readRegularFile(utf8(path), 64 * 1024);
    if (!bytes) {
        //: A measurements file that cannot be read.
        QMessageBox::warning(this, windowTitle(), tr("无法读取此文件。"));
        return;
    }
    m_measurements->setPlainText(toQString(*bytes));
}

void CalibrationDialog::saveProfile() {
    const std::optional<ShopProfile> named = profile();
    if (!named)
        return;
    //: Title of the file dialog that saves a shop profile.
    const QString path = QFileDialog::getSaveFileName(this, tr("保存车间配置"), {}, jsonFilter());
    if (path.isEmpty())
        return;
    const Expected<void, FileWriteFailure> written =
        writeFileAtomically(utf8(path), shopProfileJson(*named));
    if (!written)
        QMessageBox::warning(this, windowTitle(), toQString(describe(written.error(), m_language)));
}

} // namespace eidesign::ui
