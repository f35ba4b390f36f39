/*
 * Converts arguments to UTF-8 and results to QString around the core::u8 functions, reading the
 * decimal separator afresh on each call that writes numbers. PassiveResultsMemo keeps state
 * between calls: the last model, separator and texts, so that only fields whose value changed are
 * formatted again. Both sides pair the passive fields by index, so the table of fields here must
 * keep the order of the one in core::u8.
 */
#include "core/shownresults.h"

#include "core/errors.h"
#include "core/numbertext.h"
#include "core/showntexts.h"

#include <cstring>

// The windows' view of core/showntexts.h: the same texts as QString, with the separator the
// program took from the user's regional settings. Nothing is decided here.
namespace core {

namespace {

std::string separatorText() { return QString(decimalSeparator()).toStdString(); }

QString toQString(const std::string& text) { return QString::fromStdString(text); }

ShownResult toQt(const u8::ShownResult& shown) { return {toQString(shown.text), shown.red, shown.concern}; }

// Comparing bytes lets an unchanged NaN count as equal, which == would deny, and tells 0.0 from
// -0.0.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The fields of both views, in the order of u8::passiveResultField.
ShownResult PassiveResultsShown::*const kPassiveFields[u8::kPassiveResultCount] = {
    &PassiveResultsShown::pio2AtMinDepth,   &PassiveResultsShown::pio2AtMaxDepth,
    &PassiveResultsShown::fio2AtMinDepth,   &PassiveResultsShown::fio2AtMaxDepth,
    &PassiveResultsShown::dosageAtMinDepth, &PassiveResultsShown::dosageAtMaxDepth,
};

} // namespace

QString errText() { return toQString(u8::errText()); }

PassiveResultsShown showResults(const PassiveScrModel& m)
{
    const u8::PassiveResultsShown shown = u8::showResults(m, separatorText());
    PassiveResultsShown out;
    for (int i = 0; i < u8::kPassiveResultCount; ++i)
        out.*kPassiveFields[i] = toQt(shown.*u8::passiveResultField(i));
    return out;
}

// The reference points into the memo, so the next call can overwrite what it shows; copy the
// result to keep it.
const PassiveResultsShown& PassiveResultsMemo::showResults(const PassiveScrModel& m)
{
    const QChar separator = decimalSeparator();
    // The first call and a changed separator make every text stale, whatever the values are.
    const bool anew = !m_valid || separator != m_separator;
    std::string separatorUtf8;
    for (int i = 0; i < u8::kPassiveResultCount; ++i) {
        const double value = u8::passiveResultValue(m, i);
        if (anew || !sameBits(value, u8::passiveResultValue(m_values, i))) {
            // Converted at most once per call, and not at all when nothing changed.
            if (separatorUtf8.empty())
                separatorUtf8 = QString(separator).toStdString();
            m_shown.*kPassiveFields[i] = toQt(u8::showPassiveResult(value, i, separatorUtf8));
        }
    }
    // Stored only after the loop, which needs the old values to find what changed.
    m_values = m;
    m_valid = true;
    m_separator = separator;
    return m_shown;
}

ActiveResultsShown showResults(const ActiveScrModel& m)
{
    const u8::ActiveResultsShown shown = u8::showResults(m, separatorText());
    // Filled by position, so this order must follow the declaration of ActiveResultsShown.
    return {toQt(shown.dosageFlow),          toQt(shown.dosageGasO2),       toQt(shown.eadAtMinConsumption),
            toQt(shown.eadAtMaxConsumption), toQt(shown.loopPo2AtMinDepth), toQt(shown.loopPo2AtMaxDepth)};
}

QString NotCurrent::words() const { return toQString(u8::notCurrentWords(cause.toStdString())); }

// Keeps the bare cause; words() puts the phrase around it when asked.
NotCurrent notCurrentAfter(const Error& error, const QString& listCaption)
{
    return {toQString(u8::notCurrentCause(error, listCaption.toStdString()))};
}

QString concernWords(Concern concern, const QString& beyondText)
{
    return toQString(u8::concernWords(concern, beyondText.toStdString(), separatorText()));
}

QString concernSentence(Concern concern, const QString& what, const QString& beyondText)
{
    return toQString(u8::concernSentence(concern, what.toStdString(), beyondText.toStdString(), separatorText()));
}

QString warningWords(const QString& clause) { return toQString(u8::warningWords(clause.toStdString())); }

QString po2BeyondLimitText(double po2, int decimals, const QString& shown)
{
    return toQString(u8::po2BeyondLimitText(po2, decimals, separatorText(), shown.toStdString()));
}

} // namespace core
