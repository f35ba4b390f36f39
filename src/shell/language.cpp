/*
 * Picks the interface language from a list of locale names and switches the program over to it.
 * languageFor() holds the rule, userLanguage() feeds it the system's list, and a Translations
 * object applies the outcome in two places: a translator installed in Qt and the language setting
 * of the core. Its destructor takes the translator out again and sets the core to German.
 */
#include "shell/language.h"

#include "core/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace shell {

Language languageFor(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages) {
        const QLocale::Language language = QLocale(entry).language();
        if (language == QLocale::English)
            return Language::English;
        // Entries of other languages are passed over: "fr-FR", "en-GB", "de-DE" gives English.
        if (language == QLocale::German)
            return Language::German;
    }
    return Language::German;
}

Language userLanguage() { return languageFor(QLocale::system().uiLanguages()); }

std::optional<Language> languageNamed(const QString& code)
{
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Translations::Translations(Language language) : m_language(language)
{
    if (language == Language::English)
        m_loaded = m_translator.load(QStringLiteral(":/i18n/mixolant_en.qm"));
    else // Debian's qt6-translations-l10n: qtbase_de.qm
        m_loaded = m_translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_loaded)
        QCoreApplication::installTranslator(&m_translator);
    core::setLanguage(language == Language::English ? core::Language::English : core::Language::German);
}

Translations::~Translations()
{
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_translator);
    // Goes to German, not to whatever was set before, so lifetimes of two such objects should not
    // overlap.
    core::setLanguage(core::Language::German);
}

} // namespace shell
