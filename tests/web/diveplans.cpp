// What the desktop's dive window shows for a set of dive plans, beside what `mixolant --compute`
// computes for each: the file the web page's dive plan is compared with (tests/web/dive-plans.json,
// written by `make web-golden`). Each plan starts from its calculator's start values; its cells are
// written as the window holds them, so that the page can be given the same texts.

#include "shell/diveplans.h"
#include "active/activewindow.h"
#include "core/diveshown.h"
#include "core/numbertext.h"
#include "dive/divewindow.h"
#include "passive/passivewindow.h"
#include "shell/computedplan.h"
#include "shell/language.h"
#include "shell/plancommands.h"
#include "shell/program.h"
#include "support/startplan.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <tuple>

namespace {

struct DiveCase {
    const char* name;
    core::Calculator calculator;
    core::PlanDive dive;
};

core::PlanDive diveOf(std::vector<core::DiveSegment> segments)
{
    core::PlanDive dive;
    dive.segments = std::move(segments);
    dive.bailout = {50, 7, 200, 50, 20};
    return dive;
}

std::vector<DiveCase> cases()
{
    using core::Calculator;
    std::vector<DiveCase> all;
    all.push_back({"passive, with stops", Calculator::Passive, diveOf({{40, 25, 0.5, 2.5}, {21, 10, 0.5, 2.5}})});
    all.push_back({"active, the calculator's dosage", Calculator::Active, diveOf({{25, 30, 0.3, 2}})});
    core::PlanDive own = diveOf({{30, 20, 0.5, 2}, {18, 15.5, 0.4, 1.6}});
    own.dosage = core::PlanDosage{9.5, 40};
    own.gfLow = 40;
    own.lastStop = 6;
    all.push_back({"active, the diver's own dosage", Calculator::Active, own});
    all.push_back({"passive, shallow: no limit", Calculator::Passive, diveOf({{4, 30, 0.5, 1}})});
    // Deeper than the loop's 1.6 bar: the rig check and the runtime table say so in red.
    core::PlanDive deep = diveOf({{45, 12, 0.5, 2}, {30, 10, 0.5, 2}, {12, 5, 0.5, 2}});
    deep.descentRate = 20;
    deep.ascentRate = 10;
    deep.gfHigh = 85;
    deep.bailout = {32, 11.1, 230, 40, 18.5};
    all.push_back({"passive, too deep for the loop", Calculator::Passive, deep});
    // An own nozzle too lean for the consumption: the loop has no real O2 fraction, no plan.
    core::PlanDive lean = diveOf({{20, 20, 0.5, 2}});
    lean.dosage = core::PlanDosage{1.5, 21};
    all.push_back({"active, an own nozzle the loop cannot live on", Calculator::Active, lean});
    return all;
}

QJsonObject shownJson(const core::u8::DiveShown& shown)
{
    return {{"text", dive::qText(shown.text)}, {"red", shown.red}, {"words", dive::qText(shown.words)}};
}

QJsonArray rowsJson(const std::vector<core::u8::DiveShownRow>& rows)
{
    QJsonArray list;
    for (const core::u8::DiveShownRow& row : rows) {
        QJsonObject v = shownJson(row.value);
        v.insert("caption", dive::qText(row.caption));
        v.insert("unit", dive::qText(row.unit));
        list.append(v);
    }
    return list;
}

// The window's cells as it holds them after the plan's dive was set.
QJsonObject cellsJson(const core::DiveInputs& inputs)
{
    QJsonArray segments;
    for (std::size_t i = 0; i < inputs.segmentCount(); ++i) {
        QJsonArray row;
        for (int c = 0; c < core::kSegmentColumns; ++c)
            row.append(QString::fromStdString(inputs.segmentText(i, core::SegmentColumn(c))));
        segments.append(row);
    }
    QJsonObject settings;
    for (int s = 0; s < core::kDiveSettings; ++s) {
        const auto setting = core::DiveSetting(s);
        const bool own = setting == core::DiveSetting::OwnFlow || setting == core::DiveSetting::OwnGas;
        if (own && inputs.activeRigSource() != core::ActiveRigSource::OwnNozzle)
            continue;
        settings.insert(core::u8::diveSettingObjectName(setting), QString::fromStdString(inputs.settingText(setting)));
    }
    return {{"segments", segments},
            {"settings", settings},
            {"lastStop", inputs.lastStop()},
            {"ownNozzle", inputs.activeRigSource() == core::ActiveRigSource::OwnNozzle}};
}

QJsonObject viewJson(const dive::DiveWindow& window)
{
    const core::u8::DiveView& view = *window.view();
    QJsonArray phases;
    for (const core::u8::DivePhaseRow& p : view.phases)
        phases.append(QJsonObject{{"phase", dive::qText(p.phase)},
                                  {"cells", QJsonArray{shownJson(p.depth), shownJson(p.minutes), shownJson(p.runtime),
                                                       shownJson(p.loopO2), shownJson(p.po2), shownJson(p.ceiling)}}});
    QJsonArray warnings;
    for (const std::string& w : view.warnings)
        warnings.append(dive::qText(w));
    return {{"rigSummary", dive::DiveTexts::rigSummary(*window.plan())},
            {"rigCheck", rowsJson(view.rigCheck)},
            {"refusal", view.refusal ? QJsonValue(dive::qText(*view.refusal)) : QJsonValue()},
            {"phases", phases},
            {"totals", rowsJson(view.totals)},
            {"bailout", rowsJson(view.bailout)},
            {"warnings", warnings},
            {"current", window.isCurrent()}};
}

// What --compute prints for the plan: its dive, or the sentence it refuses the plan with.
QJsonObject computeJson(const core::Plan& plan)
{
    const auto json = shell::computedPlanJson(plan);
    if (const QString* problem = std::get_if<QString>(&json))
        return {{"refusal", *problem}};
    return QJsonDocument::fromJson(std::get<QByteArray>(json)).object().value("dive").toObject();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QFile file(args.size() > 1 ? args[1] : QStringLiteral("dive-plans.json"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QJsonArray plans;
    for (const auto& [code, language, separator] : {std::tuple{"de", shell::Language::German, QLatin1Char(',')},
                                                    std::tuple{"en", shell::Language::English, QLatin1Char('.')}}) {
        shell::Translations translations(language);
        core::setDecimalSeparator(separator);
        for (const DiveCase& c : cases()) {
            shell::Program program({separator});
            // The dive plan opens from its calculator's window, shown and computed.
            program.passive().show();
            if (c.calculator == core::Calculator::Active)
                program.active().show();
            QApplication::processEvents();
            dive::DiveWindow& window = program.commands().divePlans().window(c.calculator);
            window.setPlanDive(c.dive);
            window.recomputeNow();
            core::Plan plan = startPlan(c.calculator);
            plan.dive = c.dive;
            plans.append(QJsonObject{{"name", QString::fromUtf8(c.name)},
                                     {"calculator", QString::fromStdString(core::calculatorKey(c.calculator))},
                                     {"language", QString::fromLatin1(code)},
                                     {"cells", cellsJson(window.inputs())},
                                     {"compute", computeJson(plan)},
                                     {"shown", viewJson(window)}});
        }
    }
    file.write(QJsonDocument(plans).toJson(QJsonDocument::Indented));
    return 0;
}
