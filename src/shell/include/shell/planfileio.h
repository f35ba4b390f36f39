#pragma once

#include "core/planfile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <variant>

class QIODevice;

// Files a user picks are outside input: every way they can fail is told in German.
namespace shell {

// The bytes of a regular file of at most maxBytes, or why they cannot be had: missing (or
// vanished), a folder or other non-file, too large, not readable.
std::variant<QByteArray, QString> readSmallFile(const QString& path, qsizetype maxBytes);

// The plan in a file, or why there is none: the file's problem (readSmallFile) or the plan's
// (core::readPlan).
std::variant<core::Plan, QString> readPlanFile(const QString& path);

// The core's plan files (core/planfile.h) at the Qt edge: bytes as QByteArray, texts as QString.
std::variant<core::Plan, QString> readPlanBytes(const QByteArray& bytes);
QByteArray planFileBytes(const core::Plan& plan);
QString planProblemText(const core::Plan& plan);

// Writes a file through QSaveFile: the new content replaces the old one only when all of it is
// written. An empty text, or why not; the old file, if any, is then unchanged.
QString saveFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace shell
