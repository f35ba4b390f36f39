// The text of the desktop's plan sheet for a plan file: the file the web page's printed pages are
// compared with (tests/web/plans/<plan>.desktop-sheet.txt, written by `make web-golden`). The plan
// opens as the desktop opens it, in German with the decimal comma; its sheet is saved as PDF
// ("Als PDF speichern…") and read back by `pdftotext -raw`, in the order it was drawn. The line with
// the program's version and the date of printing, which heads each page, is left out with the page
// break before it, so that the file does not change from day to day.
//
//   web_desktop_sheet <plan.mixolant> <written.txt>

#include "passive/passivewindow.h"
#include "shell/language.h"
#include "shell/plancommands.h"
#include "shell/planfileio.h"
#include "shell/program.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <variant>

namespace {

int fail(const QString& why)
{
    QTextStream(stderr) << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: web_desktop_sheet <plan.mixolant> <written.txt>"));
    const auto plan = shell::readPlanFile(args[1]);
    if (const QString* problem = std::get_if<QString>(&plan))
        return fail(*problem);
    const shell::Translations translations(shell::Language::German);
    shell::Program program({QLatin1Char(',')});
    program.passive().show();
    QApplication::processEvents();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    if (!program.commands().openPlanFile(args[1])
        || !program.commands().savePdfFile(std::get<core::Plan>(plan).calculator, pdf))
        return fail(QStringLiteral("the plan's sheet was not saved as PDF"));
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return fail(QStringLiteral("pdftotext failed"));
    // The date line heads each page, after the page break; each other line ends in a newline, the
    // last page's break too.
    const QRegularExpression dateLine(
        QStringLiteral("^\\f?Mixolant \\S+ erstellt am \\d\\d\\.\\d\\d\\.\\d{4} um \\d\\d:\\d\\d Uhr$"));
    QByteArray text;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (!dateLine.match(QString::fromUtf8(line)).hasMatch())
            text += line + '\n';
    QFile written(args[2]);
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) || written.write(text) != text.size())
        return fail(QStringLiteral("cannot write ") + args[2]);
    return 0;
}
