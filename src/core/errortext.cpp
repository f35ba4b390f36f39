/*
 * Qt front of u8::errorMessage: the subject goes in as UTF-8, the message returns as QString.
 */
#include "core/errortext.h"

#include "core/showntexts.h"

namespace core {

QString errorMessage(ErrorCode code, const QString& subject)
{
    return QString::fromStdString(u8::errorMessage(code, subject.toStdString()));
}

} // namespace core
