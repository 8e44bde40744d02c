#include "ui/construction_dialog.h"

#include "design/construction.h"
#include "tables/insulation_class.h"
#include "ui/window_fields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace eidesign::ui {
namespace {

// The index of a field in kConstructionFields.
std::size_t slotOf(Field field) {
    for (std::size_t i = 0; i < kConstructionFields.size(); ++i) {
        if (kConstructionFields[i] == field)
            return i;
    }
    return 0;
}

// A choice box whose items carry the field's texts as their data; a text that is none of
// them is kept as an item of its own, so that OK hands it on for the core to refuse.
QComboBox* choices(QWidget* parent, const std::vector<std::pair<QString, std::string_view>>& items,
                   const std::string& current) {
    auto* box = new QComboBox(parent);
    for (const auto& [label, text] : items)
        box->addItem(label, toQString(text));
    int at = box->findData(toQString(current));
    if (at < 0) {
        box->addItem(toQString(current), toQString(current));
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
    return box;
}

} // namespace

QString ConstructionDialog::commandText() {
    //: Design > Construction: the dialog of the bobbin, the tape, the wraps, the margins,
    //: the insulation class and the ambient.
    return tr("绕制结构(&B)…");
}

ConstructionDialog::ConstructionDialog(const FormFields& fields, Language language, QWidget* parent)
    : QDialog(parent)
    , m_fields(fields)
    , m_language(language) {
    setObjectName(QStringLiteral("construction"));
    //: Title of the Construction dialog.
    setWindowTitle(tr("绕制结构"));
    setModal(true);
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    //: The sentence at the top of the Construction dialog.
    auto* heading = new QLabel(tr("骨架、层间胶带、包扎与留边计入绕组的堆叠高度和槽满率；绝缘等级"
                                  "与环境温度给出温升限值。"),
                               this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    const auto text = [&fields](Field field) {
        return fields.text(field);
    };

    m_bobbin = choices(this,
                       {//: Construction: the method's bobbin of two sections side by side.
                        {tr("两格骨架（初级、次级各一格）"), kBobbinTexts[0]},
                        //: Construction: one section, the secondaries wound over the primary.
                        {tr("单格骨架（次级绕在初级之上）"), kBobbinTexts[1]}},
                       text(Field::cboBobbin));
    m_bobbin->setObjectName(QStringLiteral("bobbin"));
    //: Construction: the bobbin.
    form->addRow(tr("骨架："), m_bobbin);
    m_tape = choices(this,
                     {//: Construction: no tape between layers.
                      {tr("无"), kTapeTexts[0]},
                      //: Construction: tape between every two layers.
                      {tr("每两层之间"), kTapeTexts[1]},
                      //: Construction: tape where the voltage between two layers is above 50 V.
                      {tr("层间电压超过 50 V 处"), kTapeTexts[2]}},
                     text(Field::cboTape));
    m_tape->setObjectName(QStringLiteral("tape"));
    //: Construction: the interlayer tape.
    form->addRow(tr("层间胶带："), m_tape);
    const auto addEdit = [&](Field field, const QString& label, const char* name) {
        auto* edit = new QLineEdit(toQString(text(field)), this);
        edit->setObjectName(QString::fromLatin1(name));
        m_edits[slotOf(field)] = edit;
        form->addRow(label, edit);
    };
    //: Construction: the thickness of one layer of tape, mm.
    addEdit(Field::txtTapeMm, tr("胶带厚度（mm）："), "tapeMm");
    //: Construction: layers of tape between two windings.
    addEdit(Field::txtWrap, tr("绕组间包扎（层）："), "wrap");
    //: Construction: layers of tape over the outermost winding.
    addEdit(Field::txtFinish, tr("外包扎（层）："), "finish");
    //: Construction: the margin at each side of a single-section bobbin, mm.
    addEdit(Field::txtMargin, tr("单格骨架两侧留边（mm）："), "margin");
    std::vector<std::pair<QString, std::string_view>> classes;
    for (const InsulationClassRow& row : kInsulationClasses) {
        //: Construction: an insulation class and its temperature, as "B (130 °C)".
        classes.emplace_back(tr("%1（%2 °C）").arg(toQString(row.name)).arg(row.temperature),
                             row.name);
    }
    m_class = choices(this, classes, text(Field::cboClass));
    m_class->setObjectName(QStringLiteral("insulationClass"));
    //: Construction: the insulation class.
    form->addRow(tr("绝缘等级："), m_class);
    //: Construction: the ambient temperature, degrees C.
    addEdit(Field::txtAmbient, tr("环境温度（°C）："), "ambient");
    layout->addLayout(form);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConstructionDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ConstructionDialog::take() {
    std::array<std::string, 8> texts;
    texts[slotOf(Field::cboBobbin)] = utf8(m_bobbin->currentData().toString());
    texts[slotOf(Field::cboTape)] = utf8(m_tape->currentData().toString());
    texts[slotOf(Field::cboClass)] = utf8(m_class->currentData().toString());
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        if (m_edits[i] != nullptr)
            texts[i] = utf8(m_edits[i]->text().trimmed());
    }
    // The core reads them as a run would: a text it does not take is named here.
    InMemoryFields trial(readFieldTexts(m_fields));
    for (std::size_t i = 0; i < texts.size(); ++i)
        trial.setText(kConstructionFields[i], texts[i]);
    const Expected<Construction, RunStop> read = readConstruction(trial);
    if (!read) {
        m_problem->setText(toQString(describe(read.error(), m_language)));
        m_problem->show();
        if (read.error().field)
            if (QLineEdit* edit = m_edits[slotOf(*read.error().field)])
                edit->setFocus();
        return;
    }
    m_texts = texts;
    accept();
}

} // namespace eidesign::ui
