#include "ui/window_language.h"

#include "text/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include <string>
#include <string_view>
#include <vector>

namespace eidesign::ui {
namespace {

// Where qt_add_translations puts the compiled .qm files among the resources.
const QString kTranslationsDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("eidesign_");
const QString kSuffix = QStringLiteral(".qm");

QString sourceLanguage() {
    return QString::fromLatin1(kSourceLanguage.data(),
                               static_cast<qsizetype>(kSourceLanguage.size()));
}

} // namespace

QStringList translatedLanguages() {
    QStringList codes;
    const QStringList files =
        QDir(kTranslationsDir).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files);
    for (const QString& file : files)
        codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return codes;
}

QString windowLanguageOr(const QString& asked) {
    return asked.isEmpty() ? chooseWindowLanguage(QLocale::system().uiLanguages()) : asked;
}

QString chooseWindowLanguage(const QStringList& uiLanguages) {
    std::vector<std::string> preferred;
    for (const QString& name : uiLanguages)
        preferred.push_back(name.toStdString());
    const QStringList translated = translatedLanguages();
    std::vector<std::string> codes;
    for (const QString& code : translated)
        codes.push_back(code.toStdString());
    const std::vector<std::string_view> views(codes.begin(), codes.end());
    return QString::fromStdString(chooseLanguageCode(preferred, views));
}

bool isWindowLanguage(const QString& code) {
    return code == sourceLanguage() || translatedLanguages().contains(code);
}

WindowTranslation::WindowTranslation(const QString& code)
    : m_code(code) {
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (code == sourceLanguage()) {
        // Qt's own Chinese texts, so that the prompt's buttons read 确定 / 取消
        // like the rest of the window. Without the file they stay in English.
        if (m_qt.load(QStringLiteral("qtbase_zh_CN"), qtTranslations))
            QCoreApplication::installTranslator(&m_qt);
        return;
    }
    if (m_window.load(kPrefix + code, kTranslationsDir))
        QCoreApplication::installTranslator(&m_window);
    // Qt's own texts where Qt has them; English ones are Qt's code's own.
    if (m_qt.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations))
        QCoreApplication::installTranslator(&m_qt);
}

Language WindowTranslation::coreLanguage() const {
    return coreLanguageFor(m_code.toStdString());
}

} // namespace eidesign::ui
