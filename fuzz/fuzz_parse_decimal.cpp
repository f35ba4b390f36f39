// The decimal conversion under both separators (the first byte picks one): never crashes,
// accepts exactly the reference grammar, and reads the same extended value; so does the UTF-8
// conversion without Qt, on the same bytes.
#include "core/errortext.h"
#include "core/numberstring.h"
#include "core/numbertext.h"
#include "core/showntexts.h"
#include "reference.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QChar separator = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const std::optional<long double> expected = reference::parseDecimal(text, separator);
    try {
        const long double value = core::parseDecimal(text, separator);
        if (!expected || std::memcmp(&*expected, &value, 10) != 0) {
            std::fprintf(stderr, "accepted '%s' as %.21Lg, reference %s\n", qPrintable(text), value,
                         expected ? "reads another value" : "rejects it");
            std::abort();
        }
    } catch (const core::ConversionError& e) {
        if (expected || core::errorMessage(e) != QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text)) {
            std::fprintf(stderr, "rejected '%s' (%s)\n", qPrintable(text), qPrintable(core::errorMessage(e)));
            std::abort();
        }
    }
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* const utf8Separator = (data[0] & 1) ? "," : ".";
    try {
        const long double value = core::u8::parseDecimal(bytes, utf8Separator);
        if (!expected || std::memcmp(&*expected, &value, 10) != 0) {
            std::fprintf(stderr, "UTF-8: accepted '%s' as %.21Lg\n", qPrintable(text), value);
            std::abort();
        }
    } catch (const core::ConversionError& e) {
        // The message names the text as typed wherever the bytes are UTF-8.
        const bool sameText = QString::fromStdString(bytes).toStdString() == bytes;
        if (expected || (sameText && core::u8::errorMessage(e) != "'" + bytes + "' ist kein gültiger Gleitkommawert")) {
            std::fprintf(stderr, "UTF-8: rejected '%s' (%s)\n", qPrintable(text), core::u8::errorMessage(e).c_str());
            std::abort();
        }
    }
    return 0;
}
