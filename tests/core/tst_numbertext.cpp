/*
 * Checks the conversion between numbers and text, the guarded division and the narrowing of
 * Extended to double. The conversions come in two forms, one for QString and one for UTF-8
 * std::string, and the table-driven tests run a row through both and demand the same result. A
 * slot ending in _data fills the table, and the slot of the same name without the suffix fetches
 * the values by column name. The QString forms called without a separator read a global decimal
 * separator, so the tests that rely on it set it first; the UTF-8 forms take theirs as an argument
 * and must leave the global one alone.
 */
#include "core/errortext.h"
#include "core/extended.h"
#include "core/numberstring.h"
#include "core/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

using core::Extended;

namespace {

// The message of the error of the given type that a call throws, or a text saying that it threw
// nothing, which then fails the comparison. An error of another type fails the test too.
template <class ErrorType, class Call>
QString thrownMessage(Call call)
{
    try {
        call();
    } catch (const ErrorType& error) {
        return core::errorMessage(error);
    }
    // QCOMPARE and QVERIFY leave the enclosing function with a plain return, which a function
    // returning QString cannot do. The helper therefore hands back a text that matches no expected
    // message, and the caller's own QCOMPARE reports the failure at its place.
    return QStringLiteral("(nothing thrown)");
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void formatNeverShowsNonFinite();
    void parseInteger_data();
    void parseInteger();
    void parseDecimal_data();
    void parseDecimal();
    void parseTenths_data();
    void parseTenths();
    void localizedDecimal();
    void checkedQuotient();
    void storeDouble();
};

void TestNumberText::format_data()
{
    // QFETCH in format() looks a column up by name at run time and checks its type, so names and
    // types must stay in step with it. The rows stream their values in the order of these four
    // calls.
    QTest::addColumn<Extended>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    const Extended third = Extended(1) / 3;
    // clang-format off
    QTest::newRow("zero %.0f") << Extended(0) << 0 << "." << "0";
    QTest::newRow("zero %.2f") << Extended(0) << 2 << "." << "0.00";
    // A result of zero carries no minus sign, whether the value is itself -0.0 or becomes zero
    // only by rounding, as -0.04 does at one decimal. The sign thus depends on the rounded digits
    // and not on the value alone.
    QTest::newRow("negative zero") << Extended(-0.0) << 1 << "." << "0.0";
    QTest::newRow("negative rounds to zero") << Extended(-0.04) << 1 << "." << "0.0";
    QTest::newRow("negative rounds to zero %.0f") << Extended(-0.4) << 0 << "." << "0";
    // decimalConstant(5, 2) is 5 / 10^2 = 0.05 in extended precision, a tie at one decimal. It
    // goes away from zero to -0.1, so here the sign stays.
    QTest::newRow("negative rounds away") << -core::decimalConstant(5, 2) << 1 << "." << "-0.1";
    QTest::newRow("negative whole") << Extended(-10) << 0 << "." << "-10";
    // The values of the four tie rows are exact in binary, so they are real ties and not near
    // misses. Rounding half to even would give 0, 2, -2 and 0.12 instead of 1, 3, -3 and 0.13.
    QTest::newRow("tie 0.5 away from zero") << Extended(0.5) << 0 << "." << "1";
    QTest::newRow("tie 2.5 away from zero") << Extended(2.5) << 0 << "." << "3";
    QTest::newRow("tie -2.5 away from zero") << Extended(-2.5) << 0 << "." << "-3";
    QTest::newRow("tie 0.125 at two decimals") << Extended(0.125) << 2 << "." << "0.13";
    // The double nearest 0.15 lies below the tie, and stays below it at 18 digits.
    QTest::newRow("double 0.15 is below the tie") << Extended(0.15) << 1 << "." << "0.1";
    QTest::newRow("double 0.35 is below the tie") << Extended(0.35) << 1 << "." << "0.3";
    // The double nearest 0.45 lies above it.
    QTest::newRow("double 0.45 is above the tie") << Extended(0.45) << 1 << "." << "0.5";
    // Extended 3/10 is a hair above 0.3; the 18-digit step removes the hair.
    QTest::newRow("extended 3/10") << Extended(3) / 10 << 1 << "." << "0.3";
    // The double nearest 0.1 lies about 5.6e-18 above a tenth, so the quotient falls short of 10
    // by about 5.6e-16. The text must still be 10, not 9.
    QTest::newRow("extended 1/0.1 at 18 digits") << 1 / Extended(0.1) << 0 << "." << "10";
    // 0.95 - 1e-19 rounds to 0.950000000000000000 at 18 digits: a tie, away from zero.
    QTest::newRow("hair below a tie is a tie at 18 digits") << (core::decimalConstant(95, 2) - core::decimalConstant(1, 19)) << 1 << "." << "1.0";
    // The counterpart to the row before: 1e-16 is a hundred units of the 18th digit, so the first
    // rounding keeps 0.949999999999999900. That is below the tie, and one decimal gives 0.9.
    QTest::newRow("a clear step below the tie") << (core::decimalConstant(95, 2) - core::decimalConstant(1, 16)) << 1 << "." << "0.9";
    QTest::newRow("hair above a tie") << (core::decimalConstant(25, 2) + core::decimalConstant(1, 17)) << 1 << "." << "0.3";
    // Rounding up 9.96 carries through the nines into a whole part that is one digit longer than
    // before: 9 becomes 10, and 999 becomes 1000 in the next row.
    QTest::newRow("carry through nines") << Extended(9.96) << 1 << "." << "10.0";
    QTest::newRow("carry through nines %.0f") << Extended(999.5) << 0 << "." << "1000";
    QTest::newRow("third") << third << 2 << "." << "0.33";
    QTest::newRow("trailing zero kept") << Extended(0.8) << 2 << "." << "0.80";
    QTest::newRow("comma separator") << Extended(15.0) << 1 << "," << "15,0";
    QTest::newRow("comma two decimals") << Extended(0.15) << 2 << "," << "0,15";
    QTest::newRow("no thousands separator") << Extended(1234567.25) << 1 << "," << "1234567,3";
    QTest::newRow("tiny positive") << Extended(1e-300) << 2 << "." << "0.00";
    QTest::newRow("large value beyond 18 digits")
        << Extended(1e20) << 0 << "." << "100000000000000000000";
    // Only 18 significant digits are produced, the last one rounded, and the rest of the whole
    // part is filled with zeros. The largest double has 309 digits before the point, hence 18
    // digits and 291 zeros.
    QTest::newRow("largest double")
        << Extended(std::numeric_limits<double>::max()) << 0 << "."
        << QStringLiteral("179769313486231571") + QString(291, QLatin1Char('0'));
    // clang-format on
}

void TestNumberText::format()
{
    QFETCH(Extended, value);
    QFETCH(int, decimals);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // The QString form takes the separator as a single QChar, so the separator column must never
    // be empty: at(0) needs a first character.
    QCOMPARE(core::formatFixed(value, decimals, separator.at(0)), expected);
    // The number text without Qt says the same, byte for byte in UTF-8.
    QCOMPARE(QString::fromStdString(core::u8::formatFixed(value, decimals, separator.toStdString())), expected);
}

void TestNumberText::formatNeverShowsNonFinite()
{
    // Infinity and NaN have no text. The call throws instead of returning something like "inf"
    // that could reach a display.
    QVERIFY_THROWS_EXCEPTION(core::InvalidOperationError,
                             core::formatFixed(Extended(std::numeric_limits<double>::infinity()), 1, QLatin1Char('.')));
    QVERIFY_THROWS_EXCEPTION(core::InvalidOperationError,
                             core::formatFixed(Extended(std::nan("")), 1, QLatin1Char('.')));
}

void TestNumberText::parseInteger_data()
{
    // The accepted form is: leading spaces, one optional sign, then decimal digits or a $ or 0x
    // prefix with hex digits, with nothing after them. The expected column is not looked at in
    // rows marked invalid, where it is just 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    // clang-format off
    QTest::newRow("plain") << "60" << true << 60;
    QTest::newRow("leading blanks") << "  12" << true << 12;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("minus sign") << "-5" << true << -5;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("dollar hex") << "$1F" << true << 31;
    QTest::newRow("0x hex") << "0x10" << true << 16;
    QTest::newRow("0X hex negative") << "-0Xff" << true << -255;
    QTest::newRow("int32 max") << "2147483647" << true << 2147483647;
    // The literal 2147483648 does not fit an int, and the minus sign is applied only afterwards,
    // so the smallest int is spelled as -2147483647 - 1.
    QTest::newRow("int32 min") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank only") << "  " << false << 0;
    QTest::newRow("lone sign") << "-" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("decimal comma") << "1,5" << false << 0;
    QTest::newRow("letter") << "1a" << false << 0;
    QTest::newRow("above int32") << "2147483648" << false << 0;
    QTest::newRow("below int32") << "-2147483649" << false << 0;
    QTest::newRow("huge") << "99999999999999999999999" << false << 0;
    QTest::newRow("hex without digits") << "$" << false << 0;
    // $100000000 is 2^32, one hex digit more than 32 bits hold. It has to be refused and not cut
    // down to its low 32 bits, which would read as 0.
    QTest::newRow("hex too large") << "$100000000" << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
    // Unicode counts this character as a decimal digit and QChar::isDigit accepts it, but the
    // parser takes only ASCII digits. The fullwidth digit further down stands after a good digit,
    // so the check must cover the whole text.
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0663") << false << 0;
    QTest::newRow("tab") << "\t5" << false << 0;
    QTest::newRow("trailing newline") << "6\n" << false << 0;
    QTest::newRow("fullwidth digit") << QStringLiteral("1\uff11") << false << 0;
    // This character takes two UTF-16 units in the QString and four bytes in the std::string. The
    // message quotes the input, so both forms have to carry it through undamaged to give the same
    // text.
    QTest::newRow("letter outside the BMP") << QStringLiteral("5\U0001D7CE") << false << 0;
    QTest::newRow("umlaut") << QStringLiteral("\u00e4") << false << 0;
    // clang-format on
}

void TestNumberText::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);
    const std::string utf8 = text.toStdString();
    if (valid) {
        QCOMPARE(core::parseInteger(text), expected);
        QCOMPARE(core::u8::parseInteger(utf8), expected);
        return;
    }
    // The message quotes the input as it was given, with its blanks, tabs and newlines. The UTF-8
    // form below must produce the very same German text from its own bytes.
    QCOMPARE(thrownMessage<core::ConversionError>([&] { core::parseInteger(text); }),
             QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    QCOMPARE(thrownMessage<core::ConversionError>([&] { core::u8::parseInteger(utf8); }),
             QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
}

void TestNumberText::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Extended>("expected");

    // clang-format off
    QTest::newRow("whole") << "40" << "." << true << Extended(40);
    // The expected value is built with decimalConstant and not as Extended(0.9): the parser rounds
    // to extended precision, and the double nearest 0.9 is a different number.
    QTest::newRow("point") << "0.9" << "." << true << core::decimalConstant(9, 1);
    QTest::newRow("comma") << "0,9" << "," << true << core::decimalConstant(9, 1);
    QTest::newRow("blanks around") << "  1.5  " << "." << true << Extended(1.5);
    QTest::newRow("signs") << "-2.5" << "." << true << Extended(-2.5);
    QTest::newRow("plus") << "+3" << "." << true << Extended(3.0);
    // A separator with no digit on either side reads as 0, also in front of an exponent as in
    // ".e2". A lone sign, a lone exponent and an empty text do not, as the invalid rows show.
    QTest::newRow("lone separator") << "." << "." << true << Extended(0.0);
    QTest::newRow("lone comma") << "," << "," << true << Extended(0.0);
    QTest::newRow("leading separator") << ".5" << "." << true << Extended(0.5);
    QTest::newRow("trailing separator") << "5." << "." << true << Extended(5.0);
    QTest::newRow("exponent") << "1e3" << "." << true << Extended(1000.0);
    QTest::newRow("exponent upper case, signed") << "25E-1" << "." << true << Extended(2.5);
    QTest::newRow("separator then exponent") << ".e2" << "." << true << Extended(0.0);
    QTest::newRow("underflow to zero") << "1e-99999" << "." << true << Extended(0.0);
    // An exponent of 40 digits fits no built-in integer, so its sign has to decide: a negative one
    // gives zero, and the positive one further down is refused like other values beyond the
    // extended range.
    QTest::newRow("negative exponent of 40 digits") << "1e-5000000000000000000000000000000000000000" << "." << true
                                                    << Extended(0.0);
    // The three fields are the sign, the 64-bit significand and the power of two it is multiplied
    // by. 10^400 is far above the largest double, just under 2^1024, so a parser going through
    // double would fail here.
    QTest::newRow("beyond double, within extended") << "1e400" << "." << true << core::fromExtendedBits({false, 0xda763fc8cb9ff9e6, 1265}); // 10^400 rounded to 64 bits
    QTest::newRow("empty") << "" << "." << false << Extended(0.0);
    QTest::newRow("blanks only") << "   " << "." << false << Extended(0.0);
    QTest::newRow("lone minus") << "-" << "." << false << Extended(0.0);
    // Only the separator passed in counts. The other of the two characters is neither a second
    // spelling of it nor a grouping mark, which is why "1.234,5" is refused as well.
    QTest::newRow("point under comma locale") << "0.9" << "," << false << Extended(0.0);
    QTest::newRow("comma under point locale") << "0,9" << "." << false << Extended(0.0);
    QTest::newRow("two separators") << "1.2.3" << "." << false << Extended(0.0);
    QTest::newRow("thousands grouping") << "1.234,5" << "," << false << Extended(0.0);
    QTest::newRow("exponent without digits") << "1e" << "." << false << Extended(0.0);
    QTest::newRow("exponent alone") << "e5" << "." << false << Extended(0.0);
    QTest::newRow("letters") << "abc" << "." << false << Extended(0.0);
    QTest::newRow("inner blank") << "1 5" << "." << false << Extended(0.0);
    QTest::newRow("infinity word") << "inf" << "." << false << Extended(0.0);
    QTest::newRow("nan word") << "nan" << "." << false << Extended(0.0);
    QTest::newRow("hex") << "0x10" << "." << false << Extended(0.0);
    QTest::newRow("beyond extended") << "1e5000" << "." << false << Extended(0.0);
    QTest::newRow("exponent of 40 digits") << "1e5000000000000000000000000000000000000000" << "." << false << Extended(0.0);
    QTest::newRow("trailing newline") << "1,\n" << "," << false << Extended(0.0);
    // U+066B is one QChar but two bytes in UTF-8, which is why the UTF-8 functions take the
    // separator as a string and not as a char.
    QTest::newRow("Arabic separator") << QStringLiteral("1\u066b5") << QStringLiteral("\u066b") << true << Extended(1.5);
    QTest::newRow("point under the Arabic separator") << "1.5" << QStringLiteral("\u066b") << false << Extended(0.0);
    QTest::newRow("umlaut after digits") << QStringLiteral("2\u00e4") << "." << false << Extended(0.0);
    // clang-format on
}

void TestNumberText::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, valid);
    QFETCH(Extended, expected);
    const std::string utf8 = text.toStdString();
    const std::string utf8Separator = separator.toStdString();
    if (valid) {
        QCOMPARE(core::parseDecimal(text, separator.at(0)), expected);
        QCOMPARE(core::u8::parseDecimal(utf8, utf8Separator), expected);
        return;
    }
    QCOMPARE(thrownMessage<core::ConversionError>([&] { core::parseDecimal(text, separator.at(0)); }),
             QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    QCOMPARE(thrownMessage<core::ConversionError>([&] { core::u8::parseDecimal(utf8, utf8Separator); }),
             QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
}

void TestNumberText::parseTenths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    // clang-format off
    QTest::newRow("0.2") << "0.2" << true << 2;
    QTest::newRow("0.8") << "0.8" << true << 8;
    QTest::newRow("3") << "3" << true << 30;
    QTest::newRow("0.26 rounds up") << "0.26" << true << 3;
    QTest::newRow("0.24 rounds down") << "0.24" << true << 2;
    QTest::newRow("0.25 tie to even") << "0.25" << true << 2;
    QTest::newRow("0.35 tie to even") << "0.35" << true << 4;
    QTest::newRow("0.16") << "0.16" << true << 2;
    QTest::newRow("-0.15 tie to even") << "-0.15" << true << -2;
    // 214748364.7 is 2147483647 tenths, the largest int. One tenth more must be refused and not
    // wrap round, while the negative side reaches one tenth further.
    QTest::newRow("largest") << "214748364.7" << true << 2147483647;
    QTest::newRow("smallest") << "-214748364.8" << true << int(-2147483647 - 1);
    QTest::newRow("above int32") << "214748364.8" << false << 0;
    QTest::newRow("far above") << "1e30" << false << 0;
    QTest::newRow("beyond 64 bits") << "1e400" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    // clang-format on
}

void TestNumberText::parseTenths()
{
    // parseTenths(QString) reads the global separator, which another test slot may have left at a
    // comma. Setting it for each row keeps the result independent of the order in which the slots
    // run.
    core::setDecimalSeparator(QLatin1Char('.'));
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);
    if (valid) {
        QCOMPARE(core::parseTenths(text), expected);
        QCOMPARE(core::u8::parseTenths(text.toStdString(), "."), expected);
        return;
    }
    QVERIFY_THROWS_EXCEPTION(core::ConversionError, core::parseTenths(text));
    QVERIFY_THROWS_EXCEPTION(core::ConversionError, core::u8::parseTenths(text.toStdString(), "."));
}

void TestNumberText::localizedDecimal()
{
    core::setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(core::localizedDecimal("0.16"), QStringLiteral("0,16"));
    QCOMPARE(core::formatFixed(Extended(0.25), 1), QStringLiteral("0,3"));
    QCOMPARE(core::parseDecimal("0,5"), Extended(0.5));
    // The global separator goes back to a point here, and the check of decimalSeparator() further
    // down relies on that: it shows that the UTF-8 calls made with "," and U+066B have not touched
    // it.
    core::setDecimalSeparator(QLatin1Char('.'));
    QCOMPARE(core::localizedDecimal("0.16"), QStringLiteral("0.16"));
    // Without Qt the separator is passed in and nothing global changes.
    QCOMPARE(core::u8::localizedDecimal("0.16", ","), std::string("0,16"));
    QCOMPARE(core::u8::localizedDecimal("0.16", "\u066b"), std::string("0\u066b16"));
    QCOMPARE(core::decimalSeparator(), QLatin1Char('.'));
    // A separator must be exactly one character. An empty one or two commas is a mistake of the
    // caller and not bad input, so it raises std::invalid_argument and not ConversionError.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, core::u8::formatFixed(Extended(1), 1, ""));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, core::u8::parseDecimal("1,5", ",,"));
}

void TestNumberText::checkedQuotient()
{
    QCOMPARE(core::checkedQuotient(1, 4), Extended(0.25));
    QVERIFY_THROWS_EXCEPTION(core::DivisionByZeroError, core::checkedQuotient(1, 0));
    // The negated zero is still a zero divisor, so the error is the same as for +0. Only 0 / 0,
    // which has no value at all, counts as an invalid operation.
    QVERIFY_THROWS_EXCEPTION(core::DivisionByZeroError, core::checkedQuotient(-1, -Extended(0)));
    QVERIFY_THROWS_EXCEPTION(core::InvalidOperationError, core::checkedQuotient(0, 0));
    // Both calls are caught through MathError, so the errors for a zero divisor and for 0 / 0 must
    // keep it as a base class, each with its own message.
    QCOMPARE(thrownMessage<core::MathError>([] { core::checkedQuotient(2, 0); }),
             QStringLiteral("Gleitkommadivision durch Null"));
    QCOMPARE(thrownMessage<core::MathError>([] { core::checkedQuotient(0, 0); }),
             QStringLiteral("Ungültige Gleitkommaoperation"));
}

void TestNumberText::storeDouble()
{
    QCOMPARE(core::storeDouble(core::decimalConstant(1, 1)), 0.1); // rounded to the nearest double
    QCOMPARE(core::storeDouble(Extended(-1e300)), -1e300);
    QCOMPARE(thrownMessage<core::OverflowError>([] {
                 core::storeDouble(core::fromExtendedBits({false, 0xda763fc8cb9ff9e6, 1265})) /* 10^400 */;
             }),
             QStringLiteral("Gleitkommaüberlauf"));
    QVERIFY_THROWS_EXCEPTION(core::OverflowError,
                             core::storeDouble(core::fromExtendedBits({true, 0xb201833b35d63f73, 963})) /* -10^309 */);
    // The edge: just below halfway to 2^1024 (0x1.fffffffffffff7fep1023) rounds to the largest
    // double, halfway (0x1.fffffffffffff8p1023) does not.
    QCOMPARE(core::storeDouble(core::fromExtendedBits({false, 0xfffffffffffffbff, 960})),
             std::numeric_limits<double>::max());
    // (2^54 - 1) * 2^970 is 2^1024 - 2^970, exactly between the largest double and 2^1024. The tie
    // would go to the even neighbour 2^1024, which is no double, hence the overflow.
    QVERIFY_THROWS_EXCEPTION(core::OverflowError,
                             core::storeDouble(core::scaleByPowerOfTwo(Extended((std::uint64_t(1) << 54) - 1), 970)));
    QVERIFY_THROWS_EXCEPTION(core::InvalidOperationError, core::storeDouble(Extended(std::nan(""))));
}

// The main function made here creates no QCoreApplication. The generated .moc file is included at
// the end because the Q_OBJECT class is defined in this source file and in no header.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
