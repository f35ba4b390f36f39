// The decimal conversion under both separators (the first byte picks one): never crashes,
// accepts exactly the reference grammar, and reads the same extended value.
#include "core/errortext.h"
#include "core/numbertext.h"
#include "reference.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The guard keeps data[0] readable and size - 1 from wrapping around; a single byte still
    // tests the empty text.
    if (size == 0)
        return 0;
    const QChar separator = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const std::optional<long double> expected = reference::parseDecimal(text, separator);
    try {
        const long double value = core::parseDecimal(text, separator);
        // Only the 10 bytes that hold an x87 value are compared, since the padding after them is
        // indeterminate. Comparing bytes also tells -0 from +0, which == would not.
        if (!expected || std::memcmp(&*expected, &value, 10) != 0) {
            std::fprintf(stderr, "accepted '%s' as %.21Lg, reference %s\n", qPrintable(text), value,
                         expected ? "reads another value" : "rejects it");
            std::abort();
        }
    } catch (const core::ConversionError& e) {
        // A value beyond the finite range is also a rejection in the reference, so it must carry
        // this same message. Other exception types are not caught here and end the run.
        if (expected || core::errorMessage(e) != QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text)) {
            std::fprintf(stderr, "rejected '%s' (%s)\n", qPrintable(text), qPrintable(core::errorMessage(e)));
            std::abort();
        }
    }
    return 0;
}
