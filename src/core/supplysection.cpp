/*
 * Converts supply views between UTF-8 std::string and QString, so that the u8 functions of the
 * same names do the work. supplyView only converts the finished result; the other two functions
 * make a round trip, in which the caller's view is copied to UTF-8, changed there and written back
 * whole. Nothing is kept between calls.
 */
#include "core/supplysection.h"

#include "core/numbertext.h"
#include "core/showntexts.h"

// The windows' view of core/supplymodel.h: the same texts as QString, with the separator the program
// took from the user's regional settings. Nothing is decided here.
namespace core {

namespace {

SupplyResultView toQt(const u8::SupplyResultView& v)
{
    // The fields are filled by position, and the three flags convert to each other silently: a
    // changed member order would still compile and mix up number, red and notCurrent.
    return {QString::fromStdString(v.text), v.number, v.red, QString::fromStdString(v.description), v.notCurrent};
}

u8::SupplyResultView toU8(const SupplyResultView& v)
{
    return {v.text.toStdString(), v.number, v.red, v.description.toStdString(), v.notCurrent};
}

SupplyView toQt(const u8::SupplyView& v)
{
    SupplyView view{toQt(v.usable),
                    toQt(v.minutes),
                    toQt(v.needed),
                    toQt(v.cns),
                    toQt(v.otu),
                    QString::fromStdString(v.idealUsable),
                    {}};
    for (const std::string& warning : v.warnings)
        view.warnings << QString::fromStdString(warning);
    return view;
}

u8::SupplyView toU8(const SupplyView& v)
{
    u8::SupplyView view{
        toU8(v.usable), toU8(v.minutes), toU8(v.needed), toU8(v.cns), toU8(v.otu), v.idealUsable.toStdString(), {}};
    for (const QString& warning : v.warnings)
        view.warnings.push_back(warning.toStdString());
    return view;
}

} // namespace

SupplyView supplyView(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime)
{
    return toQt(u8::supplyView(usable, source, diveTime, QString(decimalSeparator()).toStdString()));
}

void showListsWithoutNumber(SupplyView& view, const std::vector<std::optional<QString>>& refused)
{
    std::vector<std::optional<std::string>> texts;
    // A list that was not refused keeps its place as nullopt, because the u8 function takes the
    // index as the row in supplyInputRows(); leaving it out would blame the wrong list.
    for (const std::optional<QString>& text : refused)
        texts.push_back(text ? std::optional<std::string>(text->toStdString()) : std::nullopt);
    u8::SupplyView shown = toU8(view);
    u8::showListsWithoutNumber(shown, texts);
    view = toQt(shown);
}

void showNotCurrent(SupplyView& view, const NotCurrent& reason)
{
    u8::SupplyView shown = toU8(view);
    u8::showNotCurrent(shown, reason.words().toStdString());
    view = toQt(shown);
}

} // namespace core
