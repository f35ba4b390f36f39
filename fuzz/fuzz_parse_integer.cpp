// The whole-number conversion: never crashes, and accepts exactly what the reference accepts,
// with the same value; a rejection carries the exact message. The UTF-8 conversion without Qt reads
// the same bytes the same way.
#include "core/errortext.h"
#include "core/numberstring.h"
#include "core/numbertext.h"
#include "core/showntexts.h"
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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = core::u8::parseInteger(bytes);
        if (!expected || *expected != value) {
            std::fprintf(stderr, "UTF-8: accepted '%s' as %d\n", qPrintable(text), value);
            std::abort();
        }
    } catch (const core::ConversionError& e) {
        // The message names the text as typed wherever the bytes are UTF-8.
        const bool sameText = QString::fromStdString(bytes).toStdString() == bytes;
        if (expected || (sameText && core::u8::errorMessage(e) != "'" + bytes + "' ist kein gültiger Integerwert")) {
            std::fprintf(stderr, "UTF-8: rejected '%s' (%s)\n", qPrintable(text), core::u8::errorMessage(e).c_str());
            std::abort();
        }
    }
    return 0;
}
