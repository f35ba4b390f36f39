#include "core/bandsentence.h"

#include "core/limits.h"
#include "core/numberstring.h"
#include "core/texts.h"

namespace core::u8 {

namespace {

std::string depthText(double depth, int decimals, std::string_view separator)
{
    return formatFixed(Extended(depth), decimals, separator);
}

} // namespace

std::string describeRuns(const std::vector<DepthRun>& runs, std::string_view lead, std::string_view none,
                         std::string_view separator)
{
    if (runs.empty())
        return std::string(none);
    //: Joins two runs of depths: "von 0,0 m bis 3,0 m und von 5,0 m bis 9,0 m" (blanks included).
    const std::string joint = translate("core::BandSentence", " und ");
    std::string sentence = std::string(lead) + ' ';
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            sentence += joint;
        //: One run of depths in the sentence below a chart; %1 and %2 are depths in metres.
        sentence += substitute(translate("core::BandSentence", "von %1 m bis %2 m"),
                               {depthText(runs[i].from, 1, separator), depthText(runs[i].to, 1, separator)});
    }
    return sentence + '.';
}

std::string bandSentence(const PassiveDepthProfile& profile, std::string_view separator)
{
    const std::string limits = substitute(translate("core::BandSentence", "zwischen %1 und %2 bar"),
                                          {formatFixed(kHypoxiaPo2, kHypoxiaPo2Decimals, separator),
                                           formatFixed(kToxicPo2, kToxicPo2Decimals, separator)});
    //: Followed by the runs of depth ("von 0,3 m bis 36,0 m") and a full stop; %1: "zwischen 0,16 und 1,6 bar".
    const std::string lead = substitute(translate("core::BandSentence", "Der inspiratorische pO2 liegt %1"), {limits});
    //: %1: the deepest depth of the chart in metres; %2: "zwischen 0,16 und 1,6 bar".
    const std::string none =
        substitute(translate("core::BandSentence", "In keiner Tiefe von 0 bis %1 m liegt der inspiratorische "
                                                   "pO2 %2."),
                   {depthText(profile.deepest, 0, separator), limits});
    return describeRuns(profile.safe, lead, none, separator);
}

std::string bandSentence(const ActiveDepthProfile& profile, std::string_view separator)
{
    if (!profile.hasCurves)
        return translate("core::BandSentence",
                         "Für diese Eingaben gibt es keine Dosierung mit einem realen Dosiergas (0 bis 100 % "
                         "O2), daher auch keine Kurven.");
    // The lower limit as set, or the hypoxia limit written as the limit is written elsewhere.
    const int lowDecimals = profile.setLow < profile.toleratedLow ? kHypoxiaPo2Decimals : 1;
    //: %1 and %2: the tolerated pO2 limits in bar.
    const std::string band = substitute(
        translate("core::BandSentence", "im tolerierten Bereich (%1 bis %2 bar)"),
        {depthText(profile.toleratedLow, lowDecimals, separator), depthText(profile.toleratedHigh, 1, separator)});
    //: Followed by the runs of depth ("von 0,0 m bis 40,0 m") and a full stop; %1: "im tolerierten Bereich (…)".
    const std::string lead =
        substitute(translate("core::BandSentence", "Der pO2 bleibt bei beiden O2-Verbräuchen %1"), {band});
    //: %1: the deepest depth of the chart in metres; %2: "im tolerierten Bereich (…)".
    const std::string none =
        substitute(translate("core::BandSentence", "In keiner Tiefe von 0 bis %1 m bleibt der pO2 bei beiden "
                                                   "O2-Verbräuchen %2."),
                   {depthText(profile.deepest, 0, separator), band});
    return describeRuns(profile.tolerated, lead, none, separator);
}

std::string chartNotCurrentSentence(std::string_view cause)
{
    //: Below the chart while the calculator's results are not current; %1 says why.
    return substitute(translate("core::BandSentence", "Das Diagramm ist nicht aktuell und zeigt keine Kurven: %1."),
                      {cause});
}

} // namespace core::u8
