/*
 * Obtains the refusal text from core::u8 with decimalSeparator() passed along, and converts it to
 * QString.
 */
#include "core/divetext.h"

#include "core/diveshown.h"
#include "core/numbertext.h"

namespace core {

QString diveRefusalText(const DiveRefusal& refusal, const DivePlan& plan)
{
    return QString::fromStdString(u8::diveRefusalText(refusal, plan, QString(decimalSeparator()).toStdString()));
}

} // namespace core
