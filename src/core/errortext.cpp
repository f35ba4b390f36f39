#include "core/errortext.h"

#include <QCoreApplication>

namespace core {

QString errorMessage(ErrorCode code, const QString& subject)
{
    switch (code) {
    case ErrorCode::NotAnInteger:
        // The error box finds the refused text between the first and the last apostrophe.
        //: %1 is the refused text; keep '%1' and use no other apostrophe.
        return QCoreApplication::translate("core::NumberText", "'%1' ist kein gültiger Integerwert").arg(subject);
    case ErrorCode::NotADecimal:
        //: %1 is the refused text; keep '%1' and use no other apostrophe.
        return QCoreApplication::translate("core::NumberText", "'%1' ist kein gültiger Gleitkommawert").arg(subject);
    case ErrorCode::DivisionByZero:
        return QCoreApplication::translate("core::MathError", "Gleitkommadivision durch Null");
    case ErrorCode::InvalidOperation:
        return QCoreApplication::translate("core::MathError", "Ungültige Gleitkommaoperation");
    case ErrorCode::Overflow:
        return QCoreApplication::translate("core::MathError", "Gleitkommaüberlauf");
    }
    return subject;
}

} // namespace core
