#include "core/shownresults.h"

#include "core/limits.h"
#include "core/numbertext.h"

#include <QCoreApplication>

#include <cstring>

namespace core {

namespace {

// The most decimals a value is written with: formatFixed keeps 18 significant digits.
constexpr int kMostDecimals = 20;

// 1, 0 or -1 as the decimal text (digits, one separator, no sign) lies above, on or below the other,
// compared digit by digit; both are written with the same separator.
int compareDecimals(const QString& a, const QString& b, QChar separator)
{
    const auto split = [separator](const QString& text) {
        const qsizetype at = text.indexOf(separator);
        return std::pair<QString, QString>{at < 0 ? text : text.left(at), at < 0 ? QString() : text.mid(at + 1)};
    };
    auto [aWhole, aFraction] = split(a);
    auto [bWhole, bFraction] = split(b);
    const qsizetype wholeWidth = std::max(aWhole.size(), bWhole.size());
    const qsizetype fractionWidth = std::max(aFraction.size(), bFraction.size());
    const QString left =
        aWhole.rightJustified(wholeWidth, QLatin1Char('0')) + aFraction.leftJustified(fractionWidth, QLatin1Char('0'));
    const QString right =
        bWhole.rightJustified(wholeWidth, QLatin1Char('0')) + bFraction.leftJustified(fractionWidth, QLatin1Char('0'));
    const int order = QString::compare(left, right);
    return (order > 0) - (order < 0);
}

ShownResult positiveOrErr(double value, int decimals)
{
    if (isShownAsNumber(value))
        return {formatFixed(value, decimals), false, Concern::None};
    return {errText(), false, Concern::NoValue};
}

// An inspired pO2: red below 0.16 or above 1.6 bar (in extended precision), and red as "Err" when
// it is negative.
ShownResult pio2(double value, int decimals)
{
    if (!isShownPo2(value))
        return {errText(), true, Concern::NoValue};
    switch (po2Verdict(value)) {
    case Po2Verdict::BelowHypoxiaLimit:
        return {formatFixed(value, decimals), true, Concern::BelowHypoxiaLimit};
    case Po2Verdict::AboveToxicLimit:
        return {formatFixed(value, decimals), true, Concern::AboveToxicLimit};
    case Po2Verdict::Safe:
        break;
    }
    return {formatFixed(value, decimals), false, Concern::None};
}

// Which value of a passive model each result shows, and how.
struct PassiveResultRule {
    double PassiveScrModel::*value;
    ShownResult PassiveResultsShown::*shown;
    ShownResult (*show)(double value, int decimals);
    int decimals;
};

const PassiveResultRule kPassiveResults[] = {
    {&PassiveScrModel::pio2min, &PassiveResultsShown::pio2AtMinDepth, pio2, 2},
    {&PassiveScrModel::pio2max, &PassiveResultsShown::pio2AtMaxDepth, pio2, 1},
    {&PassiveScrModel::fio2min, &PassiveResultsShown::fio2AtMinDepth, positiveOrErr, 1},
    {&PassiveScrModel::fio2max, &PassiveResultsShown::fio2AtMaxDepth, positiveOrErr, 1},
    {&PassiveScrModel::doseffmin, &PassiveResultsShown::dosageAtMinDepth, positiveOrErr, 1},
    {&PassiveScrModel::doseffmax, &PassiveResultsShown::dosageAtMaxDepth, positiveOrErr, 1},
};

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

QString errText()
{
    //: A result that makes no physical sense; the label has room for about three letters.
    return QCoreApplication::translate("core::ShownResults", "Err");
}

PassiveResultsShown showResults(const PassiveScrModel& m)
{
    PassiveResultsShown shown;
    for (const PassiveResultRule& rule : kPassiveResults)
        shown.*rule.shown = rule.show(m.*rule.value, rule.decimals);
    return shown;
}

const PassiveResultsShown& PassiveResultsMemo::showResults(const PassiveScrModel& m)
{
    const QChar separator = decimalSeparator();
    const bool anew = !m_valid || separator != m_separator;
    for (const PassiveResultRule& rule : kPassiveResults) {
        const double value = m.*rule.value;
        if (anew || !sameBits(value, m_values.*rule.value)) {
            m_values.*rule.value = value;
            m_shown.*rule.shown = rule.show(value, rule.decimals);
        }
    }
    m_valid = true;
    m_separator = separator;
    return m_shown;
}

ActiveResultsShown showResults(const ActiveScrModel& m)
{
    ActiveResultsShown shown;
    shown.dosageFlow.text = formatFixed(m.dosierung, 1);
    shown.dosageGasO2.text = formatFixed(Extended(m.fo2dosi) * 100, 1);
    shown.eadAtMinConsumption.text = formatFixed(m.eadmin, 0);
    shown.eadAtMaxConsumption.text = formatFixed(m.eadmax, 0);

    const bool flowAboveZero = m.dosierung > 0;
    if (!flowAboveZero)
        shown.dosageFlow = {shown.dosageFlow.text, true,
                            m.dosierung == -1.0 ? Concern::NoSolution : Concern::FlowNotAboveZero};

    if (!flowAboveZero)
        shown.dosageGasO2.concern = Concern::NoDosage;
    else if (m.pmax == 0)
        shown.dosageGasO2.concern = Concern::NoPressure;
    else if (!isRealDosage(m.dosierung, m.fo2dosi))
        shown.dosageGasO2.concern = Concern::NotARealGas;
    shown.dosageGasO2.red = !isRealDosage(m.dosierung, m.fo2dosi);

    // The EADs of a dosage that is none describe no loop a diver could breathe.
    if (!isRealDosage(m.dosierung, m.fo2dosi)) {
        shown.eadAtMinConsumption.red = shown.eadAtMaxConsumption.red = true;
        shown.eadAtMinConsumption.concern = shown.eadAtMaxConsumption.concern = Concern::NoDosage;
    } else if (!flowExceeds(m.dosierung, m.vo2max)) {
        shown.eadAtMaxConsumption.red = true;
        shown.eadAtMaxConsumption.concern = Concern::NoSupply;
    } else if (m.eadmax > m.tmax) {
        shown.eadAtMaxConsumption.concern = Concern::DeeperThanMaxDepth;
    }
    return shown;
}

QString po2BeyondLimitText(double po2, int decimals, const QString& shown)
{
    const Po2Verdict verdict = po2 < 0 ? Po2Verdict::Safe : po2Verdict(po2);
    QString text = shown.isEmpty() ? formatFixed(po2, decimals) : shown;
    if (verdict == Po2Verdict::Safe)
        return text;
    const QChar separator = decimalSeparator();
    const QString limit = formatFixed(verdict == Po2Verdict::AboveToxicLimit ? kToxicPo2 : kHypoxiaPo2, 2, separator);
    const int wanted = verdict == Po2Verdict::AboveToxicLimit ? 1 : -1;
    for (int d = decimals; d <= kMostDecimals; ++d) {
        if (d > decimals)
            text = formatFixed(po2, d);
        if (compareDecimals(text, limit, separator) == wanted)
            return text;
    }
    return text;
}

} // namespace core
