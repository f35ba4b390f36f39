/*
 * Reads the language, the help request and positional arguments from the command line. The results
 * are kept, but the parser is not: error and help texts come from a new parser built on request,
 * so they appear in the language installed by then.
 */
#include "forms/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace forms {

namespace {

const QString kLanguageOption = QStringLiteral("lang");

// The parser with its texts in the language installed now.
struct Parser {
    QCommandLineParser parser;
    bool parsed = false;

    // Options must be added before parse(), which would reject them as unknown otherwise.
    explicit Parser(const QStringList& arguments)
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("forms::CommandLine", "Gasplanung für halbgeschlossene Kreislaufgeräte (SCR)"));
        parser.addOption(QCommandLineOption(
            kLanguageOption,
            QCoreApplication::translate("forms::CommandLine",
                                        "Sprache der Oberfläche: de (Deutsch) oder en (Englisch); ohne diese Angabe "
                                        "die Sprache der Benutzereinstellungen."),
            QStringLiteral("de|en")));
        parser.addHelpOption();
        // The one positional argument: a plan to open at start (the desktop entry passes %f).
        parser.addPositionalArgument(
            QStringLiteral("plan"),
            QCoreApplication::translate("forms::CommandLine", "ein Plan (.mixolant), der beim Start geöffnet wird"),
            QStringLiteral("[plan.mixolant]"));
        // parse() only reports failure, whereas process() would print a message and end the
        // program.
        parsed = parser.parse(arguments);
    }

    // An option that is absent leaves the language unset and is no error.
    bool languageGiven() const { return parsed && parser.isSet(kLanguageOption); }
};

} // namespace

CommandLine::CommandLine(const QStringList& arguments) : m_arguments(arguments)
{
    const Parser p(arguments);
    m_failed = !p.parsed;
    if (m_failed)
        return;
    if (p.languageGiven()) {
        m_language = languageNamed(p.parser.value(kLanguageOption));
        // A name that languageNamed does not know fails the command line, though help and
        // positional arguments are still read.
        m_failed = !m_language;
    }
    m_helpRequested = p.parser.isSet(QStringLiteral("help"));
    m_positional = p.parser.positionalArguments();
}

QString CommandLine::errorText() const
{
    if (!m_failed)
        return {};
    // Parses again to tell the two failures apart: a syntax error has the parser's text, otherwise
    // the language was unknown.
    const Parser p(m_arguments);
    if (!p.parsed)
        return p.parser.errorText();
    return QCoreApplication::translate("forms::CommandLine", "Unbekannte Sprache '%1': erwartet wird de oder en.")
        .arg(p.parser.value(kLanguageOption));
}

QString CommandLine::helpText() const { return Parser(m_arguments).parser.helpText(); }

} // namespace forms
