#pragma once

#include "shell/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

// The program's command line: mixolant [--lang de|en] [-h|--help|--help-all] [plan.mixolant], or
// mixolant [--lang de|en] --compute plan.mixolant. The positional argument is a plan to open at
// start; more than one is an error, and so is one beside --compute.
class CommandLine {
public:
    // arguments: as QCoreApplication::arguments() gives them, the program first.
    explicit CommandLine(const QStringList& arguments);

    // --lang, when it is given and names a language the program speaks.
    std::optional<Language> language() const { return m_language; }
    QStringList positionalArguments() const { return m_positional; }
    // --compute: the plan to compute without any window.
    std::optional<QString> planToCompute() const { return m_planToCompute; }
    // Whether the raw arguments ask for --compute, decided before any application object is made
    // (the program then makes no GUI application and needs no display).
    static bool asksToCompute(int argc, const char* const* argv);
    bool failed() const { return m_failed; }
    // -h, --help or --help-all; the last also wants Qt's own options listed.
    bool helpRequested() const { return m_helpRequested; }
    bool helpAllRequested() const { return m_helpAllRequested; }

    // What is wrong with the command line, and the help, in the language installed at the time of
    // the call (the language is only known once the command line has been read).
    QString errorText() const;
    QString helpText() const;
    // Prints the help with Qt's own options to stdout and ends the program, as --help-all asks.
    [[noreturn]] void showHelpAllAndExit() const;

private:
    QStringList m_arguments;
    std::optional<Language> m_language;
    QStringList m_positional;
    std::optional<QString> m_planToCompute;
    bool m_failed = false;
    bool m_helpRequested = false;
    bool m_helpAllRequested = false;
};

} // namespace shell
