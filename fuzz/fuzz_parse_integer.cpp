// The whole-number conversion: never crashes, and accepts exactly what the reference accepts,
// with the same value; a rejection carries the exact message.
#include "core/errortext.h"
#include "core/numbertext.h"
#include "reference.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<qint32> expected = reference::parseInteger(text);
    try {
        const qint32 value = core::parseInteger(text);
        if (!expected || *expected != value) {
            std::fprintf(stderr, "accepted '%s' as %d, reference %s\n", qPrintable(text), value,
                         expected ? qPrintable(QString::number(*expected)) : "rejects it");
            std::abort();
        }
    } catch (const core::ConversionError& e) {
        if (expected || core::errorMessage(e) != QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text)) {
            std::fprintf(stderr, "rejected '%s' (%s)\n", qPrintable(text), qPrintable(core::errorMessage(e)));
            std::abort();
        }
    }
    return 0;
}
