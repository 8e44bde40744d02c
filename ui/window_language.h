#pragma once

// The window's language. Its own texts are Chinese in the code; every other
// language is a Qt Linguist translation compiled in as :/i18n/eidesign_<code>.qm
// (ui/translations/eidesign_<code>.ts), so a translator adds a language with
// one .ts file. Qt's own texts (dialog buttons) come from Qt's translations.

#include "fields/outcome.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace eidesign::ui {

/// The codes of the compiled-in translations ("en", ...), besides the window's own Chinese.
QStringList translatedLanguages();

/// The window's language for the user's UI languages, most preferred first
/// (QLocale::system().uiLanguages()): the first that is Chinese or has a
/// translation; Chinese when none is.
QString chooseWindowLanguage(const QStringList& uiLanguages);

/// The language asked for (a --lang code), or the user's by chooseWindowLanguage when none is.
QString windowLanguageOr(const QString& asked);

/// Whether the window can speak `code`: Chinese or a compiled-in translation.
bool isWindowLanguage(const QString& code);

/// The translators of one window language, installed for as long as the object lives.
/// Windows created meanwhile take their texts in that language.
class WindowTranslation final {
public:
    /// Installs the texts of `code`, one that isWindowLanguage.
    explicit WindowTranslation(const QString& code);

    /// The language the window speaks.
    const QString& code() const { return m_code; }
    /// The language of the core's texts (stop reasons, the report) that goes with it.
    Language coreLanguage() const;

private:
    QString m_code;
    QTranslator m_window;
    QTranslator m_qt;
};

} // namespace eidesign::ui
