#pragma once

#include "core/errors.h"

#include <QString>

namespace core {

// What the error box says for an error, in the language installed at start: "'<text>' ist kein
// gültiger Integerwert", "Gleitkommadivision durch Null", …
QString errorMessage(ErrorCode code, const QString& subject);
inline QString errorMessage(const Error& error)
{
    return errorMessage(error.code(), QString::fromStdU16String(error.subject()));
}

} // namespace core
