#include "ui/core_dimensions_dialog.h"

#include "design/core_selection.h"
#include "ui/window_fields.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace eidesign::ui {
namespace {

// The index of a field in kCoreDimensionFields, or the count for any other field.
std::size_t slotOf(Field field) {
    for (std::size_t i = 0; i < kCoreDimensionFields.size(); ++i) {
        if (kCoreDimensionFields[i] == field)
            return i;
    }
    return kCoreDimensionFields.size();
}

} // namespace

QString CoreDimensionsDialog::commandText() {
    //: Design > Core dimensions: the dialog of a given core's tongue, window and outline.
    return tr("铁心尺寸(&D)…");
}

CoreDimensionsDialog::CoreDimensionsDialog(const FormFields& fields, Language language,
                                           QWidget* parent)
    : QDialog(parent)
    , m_fields(fields)
    , m_language(language) {
    setObjectName(QStringLiteral("coreDimensions"));
    //: Title of the Core dimensions dialog.
    setWindowTitle(tr("铁心尺寸"));
    setModal(true);
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    //: The sentence at the top of the Core dimensions dialog.
    auto* heading = new QLabel(tr("非无废料比例的 EI 硅钢片按尺寸给出（毫米）；叠厚仍填在窗体上。"
                                  "总宽、总高为 0 时，旁柱和轭各取舌宽的一半。全部为 0 时按铁心尺寸"
                                  "号计算。"),
                               this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    const auto addEdit = [&](Field field, const QString& label, const char* name) {
        auto* edit = new QLineEdit(toQString(fields.text(field)), this);
        edit->setObjectName(QString::fromLatin1(name));
        m_edits[slotOf(field)] = edit;
        form->addRow(label, edit);
    };
    //: Core dimensions: the width of the centre limb, mm.
    addEdit(Field::coreTongue, tr("舌宽 a（mm）："), "tongue");
    //: Core dimensions: the width of one winding window, mm.
    addEdit(Field::coreWindowW, tr("窗口宽度（mm）："), "windowWidth");
    //: Core dimensions: the height of the winding window, mm.
    addEdit(Field::coreWindowH, tr("窗口高度（mm）："), "windowHeight");
    //: Core dimensions: the overall width of the lamination, mm; 0 derives it.
    addEdit(Field::coreWidth, tr("总宽（mm，0 = 推算）："), "overallWidth");
    //: Core dimensions: the overall height of E and I together, mm; 0 derives it.
    addEdit(Field::coreHeight, tr("总高（mm，0 = 推算）："), "overallHeight");
    layout->addLayout(form);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //: Core dimensions: the button that sets every dimension to 0, the core by its size.
    QPushButton* bySize = buttons->addButton(tr("按尺寸号(&S)"), QDialogButtonBox::ResetRole);
    bySize->setObjectName(QStringLiteral("bySize"));
    connect(bySize, &QPushButton::clicked, this, [this] {
        for (QLineEdit* edit : m_edits)
            edit->setText(QStringLiteral("0"));
        m_problem->hide();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &CoreDimensionsDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CoreDimensionsDialog::take() {
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        texts[i] = utf8(m_edits[i]->text().trimmed());
    // The core reads them as a run would, the core given: a dimension it does not take is
    // named here. The stack is the form's, and its reason the run's to give.
    InMemoryFields trial(readFieldTexts(m_fields));
    trial.setText(Field::chkCore, "1");
    for (std::size_t i = 0; i < texts.size(); ++i)
        trial.setText(kCoreDimensionFields[i], texts[i]);
    const bool bySize = texts[0].empty() || texts[0] == "0";
    const Expected<CoreChoice, RunStop> read = takeGivenCore(0, trial);
    if (!bySize && !read && read.error().field &&
        slotOf(*read.error().field) < kCoreDimensionFields.size()) {
        m_problem->setText(toQString(describe(read.error(), m_language)));
        m_problem->show();
        m_edits[slotOf(*read.error().field)]->setFocus();
        return;
    }
    m_texts = texts;
    accept();
}

} // namespace eidesign::ui
