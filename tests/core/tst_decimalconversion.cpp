/*
 * Tests the conversion between decimal digits and 64-bit binary significands in both directions.
 * The helpers build exact decimal expansions of binary values and nudge them just above or below a
 * rounding boundary; the data tables pair such inputs with hand-written results. Where the x87
 * reference is compiled in, the same inputs also go through strtold and printf, and both answers
 * must agree. The last test joins the two directions by writing values to 21 digits and reading
 * them back.
 */
#include "core/decimalconversion.h"

#include <QTest>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// glibc's strtold and printf on x87 are the independent reference: correctly rounded, ties to even.
// Elsewhere the hand-written expectations stand alone.
#if LDBL_MANT_DIG == 64 && defined(__GLIBC__)
#define MIXOLANT_X87_REFERENCE 1
#include "support/x87bits.h"
#include <cmath>
#include <cstdio>
#include <locale.h>
#endif

using core::DecimalDigits;
using core::ExtendedBits;

namespace {

// The two ends of qint64 stand for exponents too large to be represented, which the rows call
// saturated.
constexpr qint64 kMaxExponent = std::numeric_limits<qint64>::max();
constexpr qint64 kMinExponent = std::numeric_limits<qint64>::min();
constexpr quint64 kTopBit = quint64(1) << 63;

// The digits form an integer without a decimal point, so 12.5 is "125" with exponent -1.
struct Decimal {
    QByteArray digits;
    qint64 exponent = 0; // value = digits × 10^exponent
};

// The exact decimal expansion of integer × 2^powerOfTwo (integer given in decimal), in base-10^9
// limbs; the trailing zeros go into the exponent.
Decimal exactDecimal(const QByteArray& integer, int powerOfTwo)
{
    constexpr std::uint32_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs{0}; // least significant first
    // Multiplies the whole number in place, lowest limb first. A limb is below 10^9 and the
    // largest factor used is 5^13 = 1220703125, so limb × factor + carry stays well within 64
    // bits.
    auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t x = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(x % kBase);
            carry = x / kBase;
        }
        // The remaining carry can itself reach 10^9 when the factor is 5^13, so it may need two
        // new limbs rather than one.
        for (; carry; carry /= kBase)
            limbs.push_back(std::uint32_t(carry % kBase));
    };
    for (const char c : integer) {
        multiply(10);
        limbs[0] += std::uint32_t(c - '0'); // below 10^9 after the multiplication by 10
    }
    Decimal result;
    // The power of two is applied in steps of at most 2^29, which fit the 32-bit factor. A
    // negative powerOfTwo skips this loop, and a positive one skips the next.
    for (int p = powerOfTwo; p > 0; p -= std::min(p, 29))
        multiply(std::uint32_t(1) << std::min(p, 29));
    // Each halving becomes a multiplication by 5, and the tenth goes into the exponent below. 13
    // at a time is the limit, as 5^14 no longer fits in 32 bits. Example: 1 × 2^-3 gives 125 with
    // exponent -3, which is 0.125.
    for (int p = -powerOfTwo; p > 0; p -= std::min(p, 13)) { // x / 2 = x × 5 / 10
        std::uint32_t power = 1;
        for (int i = 0; i < std::min(p, 13); ++i)
            power *= 5;
        multiply(power);
    }
    result.exponent = std::min(powerOfTwo, 0);
    QByteArray digits = QByteArray::number(limbs.back());
    // Only the highest limb is written without padding. The lower ones need all nine places, or
    // limbs {5, 1} would read as 15 instead of 1000000005.
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it)
        digits += QByteArray::number(*it).rightJustified(9, '0');
    // Stripping the zeros leaves a nonzero last digit, which justBelow relies on. One digit is
    // kept in any case, so zero stays "0".
    while (digits.size() > 1 && digits.endsWith('0')) {
        digits.chop(1);
        ++result.exponent;
    }
    result.digits = digits;
    return result;
}

// The number one unit of the last digit smaller, then as many nines: just below it, far out.
Decimal justBelow(Decimal d, int extraDigits)
{
    // A final 0 could not be lowered without borrowing from the digit before it. Example: 125 with
    // two extra digits becomes 12499 with exponent -2, which is 124.99.
    Q_ASSERT(!d.digits.endsWith('0'));
    d.digits[d.digits.size() - 1] = char(d.digits.back() - 1);
    d.digits += QByteArray(extraDigits, '9');
    d.exponent -= extraDigits;
    return d;
}

// The number followed by zeros and a one: just above it, far out.
Decimal justAbove(Decimal d, int zeros)
{
    // Example: 125 with two zeros becomes 125001 with exponent -3, which is 125.001.
    d.digits += QByteArray(zeros, '0') + '1';
    d.exponent -= zeros + 1;
    return d;
}

// The number one unit of its last digit larger (that digit below 9).
Decimal plusOneUnit(Decimal d)
{
    Q_ASSERT(d.digits.back() < '9');
    d.digits[d.digits.size() - 1] = char(d.digits.back() + 1);
    return d;
}

Decimal withTrailingZeros(Decimal d, int zeros)
{
    // The value stays the same; only the number of digits to be read grows.
    d.digits += QByteArray(zeros, '0');
    d.exponent -= zeros;
    return d;
}

QString describe(const std::optional<ExtendedBits>& value)
{
    // Comparing these texts instead of the structures makes a failure readable and keeps the sign
    // of a zero, so -0 and +0 count as different.
    if (!value)
        return QStringLiteral("overflow");
    return QStringLiteral("%1 0x%2 * 2^%3")
        .arg(value->negative ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(value->significand, 16, 16, QLatin1Char('0'))
        .arg(value->exponent);
}

QByteArray abbreviated(const QByteArray& digits)
{
    return digits.size() <= 60
               ? digits
               : digits.left(30) + "..(" + QByteArray::number(digits.size()) + " digits).." + digits.right(20);
}

#ifdef MIXOLANT_X87_REFERENCE
using x87::bitsOf;
using x87::fromBits;

// strtold in the C locale; nullopt for an infinity.
std::optional<long double> referenceRead(bool negative, const QByteArray& digits, qint64 exponent)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // strtold needs at least one digit to parse a number, so an empty digit string is passed as
    // "0", the value that the row "no digits" expects.
    const QByteArray text =
        (negative ? "-" : "") + (digits.isEmpty() ? QByteArray("0") : digits) + 'e' + QByteArray::number(exponent);
    const long double value = strtold_l(text.constData(), nullptr, cLocale);
    // strtold answers an overflow with an infinity, while readDecimal returns no value. Mapping
    // one to the other lets the two results be compared directly.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// printf("%.*Le") as digits and the exponent of the first.
std::pair<QByteArray, int> referenceWrite(long double value, int significantDigits)
{
    // The longest text needed here has 40 digits: with sign, point, an exponent such as e-4932 and
    // the final zero it takes 49 characters.
    char text[80];
    std::snprintf(text, sizeof text, "%.*Le", significantDigits - 1, value);
    const char* mantissa = text + (text[0] == '-' ? 1 : 0);
    QByteArray digits(mantissa, 1);
    // With one significant digit the precision is 0 and printf writes no point. Otherwise the
    // point sits at mantissa[1], so the remaining digits start at mantissa + 2.
    if (significantDigits > 1)
        digits += QByteArray(mantissa + 2, significantDigits - 1);
    return {digits, std::atoi(std::strchr(mantissa, 'e') + 1)};
}
#endif

} // namespace

class TestDecimalConversion : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void readPowersOfTen();
    void write_data();
    void write();
    void writeThenReadGivesTheValueBack();
};

void TestDecimalConversion::read_data()
{
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<qint64>("exponent");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<quint64>("significand");
    QTest::addColumn<int>("binaryExponent");

    // The expected value is significand × 2^binaryExponent, with the top bit of the significand
    // set unless the value is zero. So 1 is 2^63 with exponent -63, and zero is 0 with exponent 0.
    auto row = [](const char* tag, bool negative, const QByteArray& digits, qint64 exponent, quint64 significand,
                  int binaryExponent) {
        QTest::newRow(tag) << negative << digits << exponent << false << significand << binaryExponent;
    };
    auto decimalRow = [&](const char* tag, const Decimal& d, quint64 significand, int binaryExponent) {
        row(tag, false, d.digits, d.exponent, significand, binaryExponent);
    };
    // The significand and exponent are only fillers, as read() ignores them when the overflow flag
    // is set.
    auto overflowRow = [](const char* tag, const QByteArray& digits, qint64 exponent) {
        QTest::newRow(tag) << false << digits << exponent << true << quint64(0) << 0;
    };
    constexpr quint64 kAllOnes = ~quint64(0);

    // clang-format off
    // As typed: few digits, small exponents.
    row("1", false, "1", 0, kTopBit, -63);
    // The binary digits of 0.1 repeat without end. Cut after 64 bits the rest is above half a
    // unit, so the last hex digit goes up from c to d.
    row("0.1", false, "1", -1, 0xcccccccccccccccdu, -67);
    row("-0.1", true, "1", -1, 0xcccccccccccccccdu, -67);
    row("12.5", false, "125", -1, 0xc800000000000000u, -60);
    row("0.21", false, "21", -2, 0xd70a3d70a3d70a3du, -66);
    row("1.6", false, "16", -1, 0xcccccccccccccccdu, -63);
    row("leading zeros", false, "0000000000000000000000000000015", -1, 0xc000000000000000u, -63);
    row("500 leading zeros", false, QByteArray(500, '0') + "15", -1, 0xc000000000000000u, -63);
    row("trailing zeros", false, "15000000000000000000000000", -25, 0xc000000000000000u, -63);
    row("19 nines, exact", false, "9999999999999999999", 0, 0x8ac7230489e7ffffu, 0);
    row("2^64 - 1, exact", false, "18446744073709551615", 0, kAllOnes, 0);
    // 10^27 is 5^27 × 2^27, and 5^27 fits in 63 bits, so nothing is rounded. 5^28 needs 66 bits,
    // so 10^28 in the next row is the first positive power of ten that has to be rounded.
    row("1e27, exact", false, "1", 27, 0xcecb8f27f4200f3au, 26);
    row("1e28", false, "1", 28, 0x813f3978f8940984u, 30);
    row("1e-27", false, "1", -27, 0x9e74d1b791e07e48u, -153);
    row("1e-28", false, "1", -28, 0xfd87b5f28300ca0eu, -157);

    // Halfway between two neighbours: to the even one.
    row("3e27 tie rounds up to even", false, "3", 27, 0x9b18ab5df7180b6cu, 28);
    // 13 × 5^26 is an odd number of 65 bits, one bit too many, which makes the value an exact tie.
    row("13e26 tie rounds down to even", false, "13", 26, 0x866ab6a6c514d6b2u, 27);
    // From 2^64 on, neighbouring values are 2 apart. 2^64 + 1 lies midway between 2^64 and 2^64 +
    // 2, and the even significand belongs to 2^64.
    row("2^64 + 1 tie rounds down to even", false, "18446744073709551617", 0, kTopBit, 1);
    row("2^64 + 3 tie rounds up to even", false, "18446744073709551619", 0, kTopBit + 2, 1);
    const Decimal tieDown = exactDecimal("18446744073709551617", -64); // 1 + 2^-64
    const Decimal tieUp = exactDecimal("18446744073709551619", -64);   // 1 + 3 × 2^-64
    decimalRow("1 + 2^-64 tie rounds down to even", tieDown, kTopBit, -63);
    decimalRow("1 + 3*2^-64 tie rounds up to even", tieUp, kTopBit + 2, -63);
    // A single digit far to the right turns the tie into a clear case: just above 1 + 2^-64 the
    // upper neighbour is nearer, although its significand is odd.
    decimalRow("just above the tie down, digit 300 places out", justAbove(tieDown, 300), kTopBit + 1, -63);
    decimalRow("just below the tie up, digit 300 places out", justBelow(tieUp, 300), kTopBit + 1, -63);
    decimalRow("just below the tie down rounds down", justBelow(tieDown, 300), kTopBit, -63);
    decimalRow("just above the tie up rounds up", justAbove(tieUp, 300), kTopBit + 2, -63);
    // The neighbours of this value are 2^201 apart, so 2^200 is exactly half a step. The expansion
    // does not end in 0, so its exponent stays 0 and one unit of the last digit is exactly 1.
    const Decimal integerTie = exactDecimal("18446744073709551617", 200); // 2^264 + 2^200, 80 digits
    decimalRow("integer tie rounds down to even", integerTie, kTopBit, 201);
    decimalRow("integer tie plus 1 rounds up", plusOneUnit(integerTie), kTopBit + 1, 201);
    // Past the 11520 digits that are kept exactly.
    decimalRow("tie down, then 12000 zeros", withTrailingZeros(tieDown, 12000), kTopBit, -63);
    // Dropping the far digits without noting that one of them is nonzero would turn this back into
    // the tie of the row before and give kTopBit.
    decimalRow("tie down, then 12000 zeros and a 1", justAbove(tieDown, 12000), kTopBit + 1, -63);
    decimalRow("tie up, 12000 nines below", justBelow(tieUp, 12000), kTopBit + 1, -63);
    row("0.1 with 800 digits and a trailing 1", false, "1" + QByteArray(800, '0') + "1", -802,
        0xcccccccccccccccdu, -67);

    // The top of the range.
    const Decimal largest = exactDecimal("18446744073709551615", 16320);           // (2^64 - 1) × 2^16320
    // This lies midway between the largest finite value and 2^16384. The tie goes to the even
    // side, which is 2^16384, so the threshold itself already overflows and only values below it
    // round down to the largest.
    const Decimal overflowTie = exactDecimal("36893488147419103231", 16319);       // (2^65 - 1) × 2^16319
    decimalRow("largest finite, all 4933 digits", largest, kAllOnes, 16320);
    row("largest finite, 21 digits", false, "118973149535723176502", 4912, kAllOnes, 16320);
    row("1e4932", false, "1", 4932, 0xd72cb2a95c7ef6cdu, 16320);
    decimalRow("just below the overflow threshold", justBelow(overflowTie, 300), kAllOnes, 16320);
    QTest::newRow("overflow threshold (a tie to 2^16384)") << false << overflowTie.digits << overflowTie.exponent
                                                           << true << quint64(0) << 0;
    overflowRow("just above the overflow threshold", justAbove(overflowTie, 300).digits,
                justAbove(overflowTie, 300).exponent);
    overflowRow("1.2e4932", "12", 4931);
    overflowRow("1e4933", "1", 4933);
    overflowRow("1e99999999999999999999 (saturated)", "1", kMaxExponent);
    // The exponent is already at its limit, so moving the 40 zeros into it with plain qint64
    // addition would overflow.
    overflowRow("saturated exponent, trailing zeros", "1" + QByteArray(40, '0'), kMaxExponent);
    overflowRow("12000 digits, saturated exponent", "1" + QByteArray(11999, '7'), kMaxExponent);

    // The bottom of the range: below the smallest normal is zero.
    const Decimal smallestNormal = exactDecimal("1", -16382);
    // This is the midpoint between the smallest normal and the 64-bit value that would come next
    // below it if the exponent could go lower. The tie rounds up to the smallest normal. Anything
    // nearer to the lower value rounds to that value, which is out of range and becomes zero.
    const Decimal flushTie = exactDecimal("36893488147419103231", -16447); // (2^65 - 1) × 2^-16447
    decimalRow("smallest normal, all its digits", smallestNormal, kTopBit, -16445);
    row("smallest normal, 20 digits", false, "33621031431120935063", -4951, kTopBit, -16445);
    decimalRow("tie below the smallest normal rounds up to it", flushTie, kTopBit, -16445);
    decimalRow("just below that tie is zero", justBelow(flushTie, 300), 0, 0);
    decimalRow("just above that tie", justAbove(flushTie, 300), kTopBit, -16445);
    row("3e-4932 is zero", false, "3", -4932, 0, 0);
    // The sign survives when the value itself becomes zero.
    row("-1e-4940 is -0", true, "1", -4940, 0, 0);
    row("1e-99999999999999999999 (saturated)", false, "1", kMinExponent, 0, 0);
    row("12000 digits, saturated negative exponent", false, "1" + QByteArray(11999, '7'), kMinExponent, 0, 0);

    // Zero.
    row("0", false, "0", 0, 0, 0);
    row("-0", true, "0", 0, 0, 0);
    row("no digits", false, "", 0, 0, 0);
    // Zero digits win over the exponent; judged by the exponent alone this would be an overflow.
    row("zeros with a saturated exponent", false, "000", kMaxExponent, 0, 0);
    row("-0 with a negative exponent", true, "00", -5, 0, 0);
    // clang-format on
}

void TestDecimalConversion::read()
{
    QFETCH(bool, negative);
    QFETCH(QByteArray, digits);
    QFETCH(qint64, exponent);
    QFETCH(bool, overflows);
    QFETCH(quint64, significand);
    QFETCH(int, binaryExponent);

    const std::optional<ExtendedBits> expected =
        overflows ? std::nullopt : std::optional<ExtendedBits>(ExtendedBits{negative, significand, binaryExponent});
    const std::optional<ExtendedBits> actual =
        core::readDecimal(negative, std::string_view(digits.constData(), std::size_t(digits.size())), exponent);
    // The input is printed before the comparison because a failing QCOMPARE leaves the function.
    // Long digit strings are shortened to keep the message readable.
    if (describe(actual) != describe(expected))
        qWarning("digits %s, exponent %lld", abbreviated(digits).constData(), exponent);
    QCOMPARE(describe(actual), describe(expected));

#ifdef MIXOLANT_X87_REFERENCE
    // Below the smallest normal strtold rounds on the subnormal grid, to a subnormal or, from half
    // a subnormal step below it, to the smallest normal, where the rounding to 64 bits gives zero.
    const std::optional<long double> reference = referenceRead(negative, digits, exponent);
    // An example is the row "3e-4932 is zero", where strtold still returns a subnormal. The
    // exception holds only if readDecimal gave zero; other results go on to the comparison.
    if (actual && actual->significand == 0 && reference && *reference != 0 && std::fabs(*reference) <= LDBL_MIN)
        return;
    QCOMPARE(describe(actual), describe(reference ? std::optional<ExtendedBits>(bitsOf(*reference)) : std::nullopt));
#endif
}

void TestDecimalConversion::readPowersOfTen()
{
    // Each power of ten in the range, read, then written to 18 digits: 64 bits hold it to within
    // 2^-64 (5.4e-20) of itself, well inside half a unit of the 18th digit below it (5e-19). (Not of
    // the 19th: the x87 1e-37 shows as 9999999999999999999e-38.)
    for (int k = -4931; k <= 4932; ++k) {
        const std::optional<ExtendedBits> read = core::readDecimal(false, "1", k);
        // A nonzero significand is required as well, since a power of ten wrongly taken as below
        // the range would come back as zero and not as an empty optional.
        QVERIFY2(read && read->significand, qPrintable(QStringLiteral("1e%1").arg(k)));
        const DecimalDigits written = core::writeDecimal(*read, 18);
        QCOMPARE(QByteArray(written.text().data(), written.count), QByteArray("1" + QByteArray(17, '0')));
        QCOMPARE(written.exponent, k);
#ifdef MIXOLANT_X87_REFERENCE
        const std::optional<long double> reference = referenceRead(false, "1", k);
        QVERIFY(reference);
        QCOMPARE(describe(read), describe(bitsOf(*reference)));
#endif
    }
}

void TestDecimalConversion::write_data()
{
    QTest::addColumn<bool>("negative");
    QTest::addColumn<quint64>("significand");
    QTest::addColumn<int>("binaryExponent");
    QTest::addColumn<int>("significantDigits");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("exponent");

    constexpr quint64 kAllOnes = ~quint64(0);
    // An integer n < 2^64 as significand and exponent.
    auto row = [](const char* tag, quint64 n, int binaryExponent, int significantDigits, const QByteArray& digits,
                  int exponent) {
        // Shifts n up until its top bit is set and lowers the exponent by as much, so the value is
        // unchanged: 5 with exponent -1 becomes 5 × 2^61 with exponent -62, still 2.5. The loop
        // needs a nonzero n, so the zero rows are added without this helper.
        int shift = 0;
        while (!(n << shift >> 63))
            ++shift;
        QTest::newRow(tag) << false << (n << shift) << binaryExponent - shift << significantDigits << digits
                           << exponent;
    };

    // clang-format off
    // Integers exact in 64 bits that end halfway between two 18-digit numbers.
    row("...785 tie rounds down to even", 1234567890123456785u, 0, 18, "123456789012345678", 18);
    row("...775 tie rounds up to even", 1234567890123456775u, 0, 18, "123456789012345678", 18);
    // The tie falls after ...679, which is odd, so it rounds up to ...680 and the carry runs into
    // the digit before.
    row("...795 tie rounds up, carrying", 1234567890123456795u, 0, 18, "123456789012345680", 18);
    row("2^64 - 1 to 18 digits", kAllOnes, 0, 18, "184467440737095516", 19);
    row("2^64 - 1 to 19 digits, tie rounds up", kAllOnes, 0, 19, "1844674407370955162", 19);
    row("2^64 - 1 to 20 digits, exact", kAllOnes, 0, 20, "18446744073709551615", 19);
    row("2^64 - 1 to 40 digits", kAllOnes, 0, 40, "1844674407370955161500000000000000000000", 19);
    // All 18 nines carry over, so the digits become 1 and zeros and the exponent rises from 17 to
    // 18.
    row("999999999999999999.5 carries to a new digit", 1999999999999999999u, -1, 18, "100000000000000000", 18);
    row("99999999999999999.5 is 18 digits exactly", 199999999999999999u, -1, 18, "999999999999999995", 16);
    // Values of 40 significant digits, the last a 5, to 39 digits.
    row("(2^64 - 1) / 2^29 to 39 digits, tie rounds up to even", kAllOnes, -29, 39,
        "343597383679999999981373548507690429688", 10);
    row("(2^64 - 3) / 2^29 to 39 digits, tie rounds down to even", kAllOnes - 2, -29, 39,
        "343597383679999999944120645523071289062", 10);
    // One and two digits.
    row("0.5 to 1 digit", 1, -1, 1, "5", -1);
    row("9.5 to 1 digit carries", 19, -1, 1, "1", 1);
    row("8.5 to 1 digit rounds down to even", 17, -1, 1, "8", 0);
    row("2.5 to 1 digit rounds down to even", 5, -1, 1, "2", 0);
    row("3.5 to 1 digit rounds up to even", 7, -1, 1, "4", 0);
    row("12.5 to 2 digits", 25, -1, 2, "12", 1);
    row("13.5 to 2 digits", 27, -1, 2, "14", 1);
    row("0.125 to 2 digits", 1, -3, 2, "12", -1);
    row("0.375 to 2 digits", 3, -3, 2, "38", -1);
    // Powers of ten as read.
    row("x87 0.1 to 18 digits", 0xcccccccccccccccdu, -67, 18, "100000000000000000", -1);
    row("x87 0.1 to 21 digits", 0xcccccccccccccccdu, -67, 21, "100000000000000000001", -1);
    row("x87 0.1 to 40 digits", 0xcccccccccccccccdu, -67, 40, "1000000000000000000013552527156068805425", -1);
    row("1e27, exact", 0xcecb8f27f4200f3au, 26, 40, "1000000000000000000000000000000000000000", 27);
    row("x87 1e28 to 18 digits", 0x813f3978f8940984u, 30, 18, "100000000000000000", 28);
    // The nearest 64-bit value to 1e28 lies slightly below it. 18 digits round it up to 1e28,
    // while 21 digits show the difference and the first digit moves down to 10^27. The exponent
    // therefore depends on the outcome of the rounding.
    row("x87 1e28 to 21 digits is below", 0x813f3978f8940984u, 30, 21, "999999999999999999973", 27);
    row("x87 1e-5 to 21 digits is below", 0xa7c5ac471b478423u, -80, 21, "999999999999999999995", -6);
    row("x87 1e-10 to 40 digits", 0xdbe6fecebdedd5bfu, -97, 40, "1000000000000000000018377930495836641360", -10);
    row("x87 1e4932 to 40 digits", 0xd72cb2a95c7ef6cdu, 16320, 40, "1000000000000000000006018949387963891324", 4932);
    row("x87 1e-4931 to 40 digits", 0xbe5b66ecbce0b7b1u, -16444, 40, "1000000000000000000008207189921173382923", -4931);
    // The ends of the range.
    row("largest finite to 18 digits", kAllOnes, 16320, 18, "118973149535723177", 4932);
    row("largest finite to 40 digits", kAllOnes, 16320, 40, "1189731495357231765021263853030970205169", 4932);
    row("smallest normal to 1 digit", 1, -16382, 1, "3", -4932);
    row("smallest normal to 18 digits", 1, -16382, 18, "336210314311209351", -4932);
    row("smallest normal to 40 digits", 1, -16382, 40, "3362103143112093506262677817321752602598", -4932);
    // clang-format on
    QTest::newRow("zero") << false << quint64(0) << 0 << 18 << QByteArray(18, '0') << 0;
    // The sign is not part of the digits: -0 gives the same zeros and the same exponent as 0.
    QTest::newRow("-0") << true << quint64(0) << 0 << 18 << QByteArray(18, '0') << 0;
    QTest::newRow("negative value, same digits")
        << true << quint64(0xcccccccccccccccdu) << -67 << 18 << QByteArray("100000000000000000") << -1;
}

void TestDecimalConversion::write()
{
    QFETCH(bool, negative);
    QFETCH(quint64, significand);
    QFETCH(int, binaryExponent);
    QFETCH(int, significantDigits);
    QFETCH(QByteArray, digits);
    QFETCH(int, exponent);

    const ExtendedBits value{negative, significand, binaryExponent};
    const DecimalDigits written = core::writeDecimal(value, significantDigits);
    // The length is taken from count, so a wrong number of digits fails here as well as a wrong
    // digit.
    QCOMPARE(QByteArray(written.text().data(), written.count), digits);
    QCOMPARE(written.exponent, exponent);

#ifdef MIXOLANT_X87_REFERENCE
    const auto [referenceDigits, referenceExponent] = referenceWrite(fromBits(value), significantDigits);
    QCOMPARE(QByteArray(written.text().data(), written.count), referenceDigits);
    QCOMPARE(written.exponent, referenceExponent);
#endif
}

void TestDecimalConversion::writeThenReadGivesTheValueBack()
{
    // 21 significant digits tell every two 64-bit values apart. Significands with every bit set,
    // none but the top one, and two irregular patterns, over the whole exponent range.
    const quint64 significands[] = {kTopBit, ~quint64(0), 0xc90fdaa22168c235u, 0xa2f9836e4e441529u};
    // The step of 37 samples the exponent range instead of visiting every value, which keeps the
    // number of conversions small.
    for (int binaryExponent = ExtendedBits::kMinExponent; binaryExponent <= ExtendedBits::kMaxExponent;
         binaryExponent += 37) {
        for (const quint64 significand : significands) {
            for (const bool negative : {false, true}) {
                const ExtendedBits value{negative, significand, binaryExponent};
                const DecimalDigits written = core::writeDecimal(value, 21);
                // The written exponent belongs to the first of the 21 digits, but readDecimal
                // takes the digits as an integer, so the exponent drops by 20. For 0.1 the first
                // digit stands at 10^-1 and the last at 10^-21.
                const std::optional<ExtendedBits> read =
                    core::readDecimal(negative, written.text(), written.exponent - 20);
                QCOMPARE(describe(read), describe(value));
#ifdef MIXOLANT_X87_REFERENCE
                // 21 digits are checked again beside 18 because the round trip alone would also
                // accept digits that differ from the correctly rounded ones but still read back to
                // the same value.
                for (const int n : {18, 21}) {
                    const DecimalDigits shown = core::writeDecimal(value, n);
                    const auto [referenceDigits, referenceExponent] = referenceWrite(fromBits(value), n);
                    QCOMPARE(QByteArray(shown.text().data(), shown.count), referenceDigits);
                    QCOMPARE(shown.exponent, referenceExponent);
                }
#endif
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestDecimalConversion)
#include "tst_decimalconversion.moc"
