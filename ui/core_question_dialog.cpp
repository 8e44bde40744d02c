#include "ui/core_question_dialog.h"

#include "design/core_selection.h"
#include "text/number_text.h"
#include "ui/window_fields.h"

#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace eidesign::ui {

CoreQuestionDialog::CoreQuestionDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("coreQuestion"));
    //: Title of the dialog that asks which of two cores to take.
    setWindowTitle(tr("选择铁心"));
    setModal(true);
    // Wide enough that a choice's meaning takes a line or two, not a column.
    setMinimumWidth(380);

    auto* layout = new QVBoxLayout(this);
    //: The question above the two core buttons.
    auto* question = new QLabel(tr("这个输出功率用下面两种铁心都可以。请选一种："), this);
    question->setObjectName(QStringLiteral("question"));
    question->setWordWrap(true);
    layout->addWidget(question);

    const std::array<CoreOption, 2> options = questionOptions();
    //: What choosing EI-48 x 30.5 means; %1 is the core weight in kg.
    const QString smaller = tr("铁心重量 %1 kg：较小的叠片，叠得较厚");
    //: What choosing EI-57 x 19 means; %1 is the core weight in kg.
    const QString larger = tr("铁心重量 %1 kg：较大的叠片，叠得较薄");
    const char* answers[] = {"48", "57"};
    const QString* meanings[] = {&smaller, &larger};
    for (std::size_t i = 0; i < options.size(); ++i) {
        const CoreOption& option = options[i];
        // The core's name is the same in every language.
        const QString title =
            QStringLiteral("EI-%1 × %2")
                .arg(toQString(formatNumber(option.EI)), toQString(formatNumber(option.H)));
        auto* button = new QCommandLinkButton(
            title, meanings[i]->arg(toQString(formatNumber(option.Wcore))), this);
        button->setObjectName(QStringLiteral("core%1").arg(QLatin1String(answers[i])));
        button->setAutoDefault(false);
        const char* answer = answers[i];
        connect(button, &QCommandLinkButton::clicked, this, [this, answer] { choose(answer); });
        layout->addWidget(button);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CoreQuestionDialog::choose(const char* answer) {
    m_answer = answer;
    accept();
}

std::optional<std::string> CoreQuestionDialog::ask(QWidget* parent) {
    CoreQuestionDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

} // namespace eidesign::ui
