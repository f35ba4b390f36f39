#include "core/shownresults.h"

#include "core/errors.h"
#include "core/errortext.h"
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
    {&PassiveScrModel::pio2min, &PassiveResultsShown::pio2AtMinDepth, pio2, kPio2AtMinDepthDecimals},
    {&PassiveScrModel::pio2max, &PassiveResultsShown::pio2AtMaxDepth, pio2, kPio2AtMaxDepthDecimals},
    {&PassiveScrModel::fio2min, &PassiveResultsShown::fio2AtMinDepth, positiveOrErr, 1},
    {&PassiveScrModel::fio2max, &PassiveResultsShown::fio2AtMaxDepth, positiveOrErr, 1},
    {&PassiveScrModel::doseffmin, &PassiveResultsShown::dosageAtMinDepth, positiveOrErr, 1},
    {&PassiveScrModel::doseffmax, &PassiveResultsShown::dosageAtMaxDepth, positiveOrErr, 1},
};

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A tolerated pO2 the loop is held at, judged as a solved pO2.
ShownResult loopPo2(double po2)
{
    switch (solvedPo2Verdict(po2)) {
    case Po2Verdict::BelowHypoxiaLimit:
        return {formatFixed(po2, 1), true, Concern::BelowHypoxiaLimit};
    case Po2Verdict::AboveToxicLimit:
        return {formatFixed(po2, 1), true, Concern::AboveToxicLimit};
    case Po2Verdict::Safe:
        break;
    }
    return {formatFixed(po2, 1), false, Concern::None};
}

class Concerns {
    Q_DECLARE_TR_FUNCTIONS(core::Concerns)
public:
    // How a concern is introduced: a warning, a fact to know, or a result without a value.
    enum class Kind { Warning, Note, NoValue };
    struct Words {
        Kind kind;
        QString clause;
    };

    static Words of(Concern concern, const QString& beyondText)
    {
        switch (concern) {
        case Concern::BelowHypoxiaLimit:
            return {Kind::Warning, tr("%1 bar liegt unter %2 bar, Hypoxiegefahr")
                                       .arg(beyondText, formatFixed(kHypoxiaPo2, kHypoxiaPo2Decimals))};
        case Concern::AboveToxicLimit:
            return {Kind::Warning, tr("%1 bar liegt über %2 bar, Gefahr einer Sauerstoffvergiftung")
                                       .arg(beyondText, formatFixed(kToxicPo2, kToxicPo2Decimals))};
        case Concern::NoSolution:
            return {Kind::Warning, tr("keine Lösung – für diese Tiefen und pO2-Grenzen hält keine konstante "
                                      "Dosierung den pO2 an beiden Grenzen")};
        case Concern::FlowNotAboveZero:
            return {Kind::Warning, tr("keine Lösung – keine Dosierung über 0 l/min hält den pO2 an beiden Grenzen")};
        case Concern::NoDosage:
            return {Kind::Warning, tr("keine Lösung – berechnet aus einer Dosierung, die es nicht gibt")};
        case Concern::NoPressure:
            return {Kind::NoValue, tr("der Druck bei der max. Einsatztiefe ist 0")};
        case Concern::NotARealGas:
            return {Kind::Warning, tr("keine Lösung – kein mögliches Dosiergas, es gibt nur 0 bis 100 % O2")};
        case Concern::NoSupply:
            return {Kind::Warning, tr("keine Lösung – die Dosierung übersteigt den max. O2-Verbrauch nicht, der "
                                      "Kreislauf wird nicht versorgt")};
        case Concern::DeeperThanMaxDepth:
            return {Kind::Note, tr("die EAD liegt tiefer als die max. Einsatztiefe – der Kreislauf hält dort mehr "
                                   "Stickstoff als Luft")};
        case Concern::None:
        case Concern::NoValue: // its words depend on the result: the window's texts say them
            break;
        }
        return {Kind::Warning, QString()};
    }

    static QString spoken(const Words& words)
    {
        switch (words.kind) {
        case Kind::Warning:
            return warning(words.clause);
        case Kind::Note:
            return tr("Hinweis: %1").arg(words.clause);
        case Kind::NoValue:
            return tr("kein Wert: %1").arg(words.clause);
        }
        return {};
    }

    static QString printed(const Words& words, const QString& what)
    {
        if (words.kind == Kind::Note)
            return tr("HINWEIS: %1 – %2.").arg(what, words.clause);
        return tr("WARNUNG: %1 – %2.").arg(what, words.kind == Kind::NoValue ? spoken(words) : words.clause);
    }

    static QString warning(const QString& clause) { return tr("Warnung: %1").arg(clause); }
};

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
    shown.loopPo2AtMinDepth = loopPo2(m.po2min);
    shown.loopPo2AtMaxDepth = loopPo2(m.po2max);
    return shown;
}

QString NotCurrent::words() const
{
    //: A result that no longer belongs to the inputs on screen (the last recompute failed); %1 says why.
    return QCoreApplication::translate("core::ShownResults", "nicht aktuell: %1").arg(cause);
}

NotCurrent notCurrentAfter(const Error& error, const QString& listCaption)
{
    const QString subject = QString::fromStdU16String(error.subject());
    if (dynamic_cast<const ConversionError*>(&error) && !listCaption.isEmpty())
        //: Why results are not current: %1 the text in a list that is no number, %2 the list's caption.
        return {
            QCoreApplication::translate("core::ShownResults", "'%1' in %2 ist keine Zahl").arg(subject, listCaption)};
    return {errorMessage(error.code(), subject)};
}

QString concernWords(Concern concern, const QString& beyondText)
{
    const Concerns::Words words = Concerns::of(concern, beyondText);
    return words.clause.isEmpty() ? QString() : Concerns::spoken(words);
}

QString concernSentence(Concern concern, const QString& what, const QString& beyondText)
{
    const Concerns::Words words = Concerns::of(concern, beyondText);
    return words.clause.isEmpty() ? QString() : Concerns::printed(words, what);
}

QString warningWords(const QString& clause) { return Concerns::warning(clause); }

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
