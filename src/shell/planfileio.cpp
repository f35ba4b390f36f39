#include "shell/planfileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace shell {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanFileIO)
};

// Whether a file that cannot be found by its name is there all the same, under a name whose bytes
// are no UTF-8, the encoding Qt reads file names in: each such byte reads as U+FFFD, and the name
// made of those is no longer the file's. QDir leaves such names out; the folder's own list has them.
bool namedInItsFolder(const QFileInfo& info)
{
#ifdef Q_OS_UNIX
    if (!info.fileName().contains(QChar::ReplacementCharacter))
        return false;
    DIR* folder = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(folder))
        found = found || QFile::decodeName(entry->d_name) == info.fileName();
    ::closedir(folder);
    return found;
#else
    Q_UNUSED(info);
    return false; // names are UTF-16 there, and every one reads
#endif
}

} // namespace

std::variant<QByteArray, QString> readSmallFile(const QString& path, qsizetype maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return namedInItsFolder(info) ? Texts::tr("Der Name der Datei ist kein gültiger Text (UTF-8); unter diesem "
                                                  "Namen lässt sie sich nicht öffnen. Bitte benennen Sie die Datei um.")
                                      : Texts::tr("Die Datei gibt es nicht (mehr).");
    if (info.isDir())
        return Texts::tr("Das ist ein Ordner, keine Datei.");
    // A pipe or a device would block or never end.
    if (!info.isFile())
        return Texts::tr("Das ist keine gewöhnliche Datei.");
    if (info.size() > maxBytes)
        return Texts::tr("Die Datei ist mit %1 Bytes zu groß für einen Plan (höchstens %2 Bytes).")
            .arg(info.size())
            .arg(maxBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.error() == QFileDevice::PermissionsError || !info.isReadable()
                   ? Texts::tr("Keine Berechtigung, die Datei zu lesen.")
                   : Texts::tr("Die Datei lässt sich nicht öffnen (%1).").arg(file.errorString());
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Texts::tr("Die Datei lässt sich nicht lesen (%1).").arg(file.errorString());
    if (bytes.size() > maxBytes)
        return Texts::tr("Die Datei ist größer als %1 Bytes und damit zu groß für einen Plan.").arg(maxBytes);
    return bytes;
}

std::variant<core::Plan, QString> readPlanFile(const QString& path)
{
    const auto bytes = readSmallFile(path, qsizetype(core::kMaxPlanBytes));
    if (const QString* problem = std::get_if<QString>(&bytes))
        return *problem;
    return readPlanBytes(std::get<QByteArray>(bytes));
}

std::variant<core::Plan, QString> readPlanBytes(const QByteArray& bytes)
{
    auto read = core::readPlan(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const std::string* problem = std::get_if<std::string>(&read))
        return QString::fromStdString(*problem);
    return std::move(std::get<core::Plan>(read));
}

QByteArray planFileBytes(const core::Plan& plan) { return QByteArray::fromStdString(core::writePlan(plan)); }

QString planProblemText(const core::Plan& plan) { return QString::fromStdString(core::planProblem(plan)); }

QString saveFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Texts::tr("Unter diesem Namen gibt es schon einen Ordner.");
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!info.absoluteDir().exists())
        return Texts::tr("Den Ordner %1 gibt es nicht.").arg(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return !QFileInfo(info.absolutePath()).isWritable()
                   ? Texts::tr("Keine Berechtigung, im Ordner %1 zu schreiben.").arg(folder)
                   : Texts::tr("Die Datei lässt sich nicht anlegen (%1).").arg(file.errorString());
    // The buffer is written out and checked before commit(): Qt 6.4's commit() misses a failure
    // to write it (a full disk) and would put the cut file in place of the old one.
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Texts::tr("Die Datei ließ sich nicht vollständig schreiben (%1).").arg(reason);
    }
    if (!file.commit())
        return Texts::tr("Die Datei ließ sich nicht vollständig schreiben (%1).").arg(file.errorString());
    return {};
}

} // namespace shell
