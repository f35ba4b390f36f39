#include "shell/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>

namespace shell {

namespace {

const QString kLanguageOption = QStringLiteral("lang");
const QString kComputeOption = QStringLiteral("compute");

// The parser with its texts in the language installed now.
struct Parser {
    QCommandLineParser parser;
    bool parsed = false;

    explicit Parser(const QStringList& arguments)
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("shell::CommandLine", "Gasplanung für halbgeschlossene Kreislaufgeräte (SCR)"));
        parser.addOption(QCommandLineOption(
            kLanguageOption,
            QCoreApplication::translate("shell::CommandLine",
                                        "Sprache der Oberfläche: de (Deutsch) oder en (Englisch); ohne diese Angabe "
                                        "die Sprache der Benutzereinstellungen."),
            QStringLiteral("de|en")));
        parser.addOption(QCommandLineOption(
            kComputeOption,
            QCoreApplication::translate("shell::CommandLine",
                                        "rechnet den Plan ohne Fenster und schreibt seine Ergebnisse als JSON auf "
                                        "die Standardausgabe"),
            QStringLiteral("plan.mixolant")));
        parser.addHelpOption();
        // The one positional argument: a plan to open at start (the desktop entry passes %f).
        parser.addPositionalArgument(
            QStringLiteral("plan"),
            QCoreApplication::translate("shell::CommandLine", "ein Plan (.mixolant), der beim Start geöffnet wird"),
            QStringLiteral("[plan.mixolant]"));
        parsed = parser.parse(arguments);
    }

    // The parser reads on past an unknown option, so that --lang is known also when the command line
    // fails elsewhere: its error is then told in that language.
    bool languageGiven() const { return parser.isSet(kLanguageOption); }
};

} // namespace

CommandLine::CommandLine(const QStringList& arguments) : m_arguments(arguments)
{
    const Parser p(arguments);
    m_failed = !p.parsed;
    if (p.languageGiven()) {
        m_language = languageNamed(p.parser.value(kLanguageOption));
        m_failed = m_failed || !m_language;
    }
    if (m_failed)
        return;
    m_helpAllRequested = p.parser.isSet(QStringLiteral("help-all"));
    m_helpRequested = m_helpAllRequested || p.parser.isSet(QStringLiteral("help"));
    m_positional = p.parser.positionalArguments();
    if (p.parser.isSet(kComputeOption))
        m_planToCompute = p.parser.value(kComputeOption);
    // One plan at a time: a second one is refused rather than dropped without a word.
    m_failed = !m_helpRequested && m_positional.size() + (m_planToCompute ? 1 : 0) > 1;
}

bool CommandLine::asksToCompute(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            return false; // what follows is a plan's name
        if (argument == "--compute" || argument.startsWith("--compute="))
            return true;
    }
    return false;
}

QString CommandLine::errorText() const
{
    if (!m_failed)
        return {};
    const Parser p(m_arguments);
    if (!p.parsed)
        return p.parser.errorText();
    if (p.languageGiven() && !languageNamed(p.parser.value(kLanguageOption)))
        return QCoreApplication::translate("shell::CommandLine", "Unbekannte Sprache '%1': erwartet wird de oder en.")
            .arg(p.parser.value(kLanguageOption));
    if (m_planToCompute)
        return QCoreApplication::translate("shell::CommandLine",
                                           "Mit --compute lässt sich nur ein Plan rechnen und keiner öffnen; "
                                           "angegeben sind %1 Dateien.")
            .arg(m_positional.size() + 1);
    return QCoreApplication::translate("shell::CommandLine",
                                       "Es lässt sich nur ein Plan auf einmal öffnen; angegeben sind %1 Dateien.")
        .arg(m_positional.size());
}

QString CommandLine::helpText() const { return Parser(m_arguments).parser.helpText(); }

void CommandLine::showHelpAllAndExit() const
{
    // Qt's generic options (-platform, -style, ...) are listed by QCommandLineParser::process()
    // alone, which prints the help and ends the program.
    Parser p(m_arguments);
    p.parser.process(m_arguments);
    std::exit(0); // not reached: process() has ended the program
}

} // namespace shell
