/*
 * Reads plans from JSON text, checks them and writes them back. readPlan limits the size, parses,
 * refuses repeated keys and hands the tree to readObject, which brings an older document up to the
 * present version before it checks keys and values. The first problem found ends the work and
 * comes back as a translated text; where a function returns only a string, an empty one means no
 * problem. planProblem makes the corresponding checks on a plan already in memory, and both ways
 * end in diveProblem for the dive's numbers. writePlan checks nothing itself, so planProblem has
 * to be asked beforehand.
 */
#include "core/planfile.h"

#include "core/diveengine.h"
#include "core/numberstring.h"
#include "core/supplymodel.h"
#include "core/texts.h"

#include "jsontree.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

namespace core {

namespace {

using json::Value;

// The file's error texts have a translation context of their own, "PlanFile".
constexpr char kFormat[] = "mixolant-plan";

constexpr std::size_t kShownLength = 40; // UTF-16 code units of a text from the file that an error quotes

bool isControl(char16_t c)
{
    // Unicode's control characters, and the line and paragraph separators.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

bool isHighSurrogate(char16_t c) { return c >= 0xd800 && c <= 0xdbff; }

// A key or text from the file as an error quotes it: one line, at most kShownLength code units.
std::string shown(const std::string& text)
{
    const std::u16string text16 = u8::toUtf16(text);
    std::u16string result;
    for (std::size_t i = 0; i < text16.size() && result.size() < kShownLength; ++i) {
        const char16_t c = text16[i];
        // A character outside the basic plane takes two code units. With 39 units taken, a pair
        // would fill places 40 and 41, so the text ends at 39 instead. A high surrogate at the
        // very end of the text has no partner and is dropped too.
        if (isHighSurrogate(c) && (i + 1 == text16.size() || result.size() + 1 == kShownLength))
            break; // never half a character
        result += isControl(c) ? u' ' : c;
    }
    // Each code unit taken adds exactly one to the result, control characters included, so a
    // shorter result means that something was cut off. The ellipsis comes on top of the 40 units.
    if (result.size() < text16.size())
        result += u'\u2026';
    // The quotation marks are the language's own.
    return substitute(translate("PlanFile", "„%1“", "a key or text from the file, quoted"), {u8::fromUtf16(result)});
}

// A number from the file as an error shows it: as written in a plan, with a decimal point.
std::string shownNumber(double value) { return u8::shortestNumberText(value, "."); }

// The decimal text of a step count, for errors and for the file alike. In tenths, 25 gives 2.5, 30
// gives 3 without a decimal point, and -5 gives -0.5.
std::string stepsText(std::int32_t steps, Steps unit)
{
    if (unit == Steps::Whole)
        return std::to_string(steps);
    // Widened before negating, because -2147483648 has no positive counterpart in 32 bits.
    const std::int64_t magnitude = steps < 0 ? -std::int64_t(steps) : std::int64_t(steps);
    std::string text = std::to_string(magnitude / 10);
    if (magnitude % 10 != 0)
        text += '.' + std::to_string(magnitude % 10);
    // The sign is added at the end: -5 / 10 is 0 in integers and would lose it.
    return steps < 0 ? '-' + text : text;
}

std::string joined(const std::string& prefix, const char* key) { return prefix + '.' + key; }

// Keys present that the plan does not know, and keys it needs that are missing; the optional ones
// may be there or not. Unknown keys are named in the order of their UTF-16 code units, missing ones
// in the order expected.
std::string keyProblem(const Value& object, const std::vector<std::string>& expected, const std::string& path,
                       const std::vector<std::string>& optional = {})
{
    // An empty path stands for the root object, whose keys are named without a leading dot.
    const std::string prefix = path.empty() ? std::string() : path + '.';
    std::vector<std::string> present;
    for (const auto& member : object.members)
        present.push_back(member.first);
    // Sorting makes the key that is reported independent of the order in the file. UTF-16 order
    // differs from the byte order of UTF-8: U+1F600 begins with the unit D83D and so comes before
    // U+FF01, although its UTF-8 bytes sort after it.
    std::sort(present.begin(), present.end(),
              [](const std::string& a, const std::string& b) { return u8::toUtf16(a) < u8::toUtf16(b); });
    const auto listed = [](const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // Unknown keys are looked for before missing ones, so a misspelt key is reported as it was
    // written and not as the absence of the right one.
    for (const std::string& key : present)
        if (!listed(expected, key) && !listed(optional, key))
            return substitute(translate("PlanFile", "Die Datei enthält den unbekannten Schlüssel %1."),
                              {shown(prefix + key)});
    for (const std::string& key : expected)
        if (!object.contains(key))
            return substitute(translate("PlanFile", "Der Schlüssel %1 fehlt."), {shown(prefix + key)});
    return {};
}

// The JSON number at path (nothing there: no number), or the problem with what is there instead.
std::variant<double, std::string> numberAt(const Value* value, const std::string& path)
{
    // A number in quotation marks gets a text of its own, since the remedy can be named. It must
    // be tested first, or the general answer below would cover it.
    if (value && value->isString())
        return substitute(
            translate("PlanFile", "%1 ist der Text %2, keine Zahl. Zahlen stehen in einem Plan ohne Anführungszeichen "
                                  "und mit Dezimalpunkt, etwa 0.3."),
            {shown(path), shown(value->text)});
    // Null is an allowed argument and means that the key is not there. Whoever gets a number from
    // here can rely on its being finite.
    if (!value || !value->isNumber() || !std::isfinite(value->number))
        return substitute(translate("PlanFile", "%1 ist keine Zahl."), {shown(path)});
    return value->number;
}

// A number in slider steps: a whole number of steps within the signed 32-bit range.
std::variant<std::int32_t, std::string> stepsAt(const Value* json, const std::string& path, Steps unit)
{
    const auto number = numberAt(json, path);
    if (const std::string* problem = std::get_if<std::string>(&number))
        return *problem;
    const double value = std::get<double>(number);
    const double scaled = unit == Steps::Whole ? value : value * 10;
    const double steps = std::nearbyint(scaled);
    // The range has to be checked before the cast below, which is undefined for a value that does
    // not fit. In tenths the largest number is 214748364.7. A huge value may become infinite when
    // multiplied by 10, and that fails here as well.
    if (!(steps >= -2147483648.0 && steps <= 2147483647.0))
        return substitute(translate("PlanFile", "%1 = %2 liegt außerhalb dessen, was ein Schieberegler fassen kann."),
                          {shown(path), shownNumber(value)});
    // A tenth is read as the double nearest to it, which is what n / 10 gives.
    const bool exact = unit == Steps::Whole ? steps == value : steps / 10 == value;
    // 2.5 scales to 25, and 25 / 10 is 2.5 again, so it is accepted. 0.25 scales to 2.5, and
    // neither 2 / 10 nor 3 / 10 gives 0.25 back, so it is refused rather than rounded.
    if (!exact)
        return unit == Steps::Whole ? substitute(translate("PlanFile", "%1 = %2 ist keine ganze Zahl."),
                                                 {shown(path), shownNumber(value)})
                                    : substitute(translate("PlanFile", "%1 = %2 ist kein Vielfaches von 0.1."),
                                                 {shown(path), shownNumber(value)});
    return static_cast<std::int32_t>(steps);
}

// Used for sliders read from a file and for those of a plan in memory. A value equal to min or max
// is accepted, and so is min equal to max.
std::string sliderProblem(const std::string& key, const SliderInput& input, Steps unit)
{
    // Swapped limits come first: with min above max no value could lie between them, and the
    // second text would blame the value.
    if (input.min > input.max)
        return substitute(translate("PlanFile", "Die Grenzen von %1 sind vertauscht: min %2 ist größer als max %3."),
                          {shown(key), stepsText(input.min, unit), stepsText(input.max, unit)});
    if (input.value < input.min || input.value > input.max)
        return substitute(
            translate("PlanFile", "Der Wert von %1 (%2) liegt außerhalb seiner Grenzen %3 bis %4."),
            {shown(key), stepsText(input.value, unit), stepsText(input.min, unit), stepsText(input.max, unit)});
    return {};
}

std::variant<SliderInput, std::string> sliderAt(const Value* json, const std::string& key, Steps unit)
{
    const std::string path = "inputs." + key;
    if (!json || !json->isObject())
        return substitute(translate("PlanFile", "%1 muss ein Objekt mit value, min und max sein."), {shown(path)});
    // Once this has passed, value, min and max are all there, and nothing else is.
    const std::string keys = keyProblem(*json, {"value", "min", "max"}, path);
    if (!keys.empty())
        return keys;
    SliderInput input;
    for (auto [name, field] : {std::pair{"value", &SliderInput::value}, std::pair{"min", &SliderInput::min},
                               std::pair{"max", &SliderInput::max}}) {
        const auto steps = stepsAt(json->find(name), joined(path, name), unit);
        if (const std::string* problem = std::get_if<std::string>(&steps))
            return *problem;
        input.*field = std::get<std::int32_t>(steps);
    }
    const std::string problem = sliderProblem(key, input, unit);
    if (!problem.empty())
        return problem;
    return input;
}

// Goes through calculatorKey, so reading and writing share one spelling of each name. The
// comparison is exact, including upper and lower case.
std::optional<Calculator> calculatorFromKey(const std::string& key)
{
    for (Calculator c : {Calculator::Passive, Calculator::Active})
        if (calculatorKey(c) == key)
            return c;
    return std::nullopt;
}

constexpr char kInputsKey[] = "inputs";
constexpr char kDiveKey[] = "dive";

std::string unknownKey(const std::string& path)
{
    return substitute(translate("PlanFile", "Die Datei enthält den unbekannten Schlüssel %1."), {shown(path)});
}

// The cast only takes off the const that find puts on its result; the object itself comes in as
// changeable. The result is null if the key is not there.
Value* member(Value& object, std::string_view key) { return const_cast<Value*>(object.find(key)); }

// A migration turns the document of one version into one of the next, before any key is checked;
// it refuses what the older version could not hold.
using Migration = std::string (*)(Value& root);

// 1 -> 2: the dosage-gas section at its start values.
std::string addDosageSection(Value& root)
{
    Value* inputs = member(root, kInputsKey);
    if (!inputs || !inputs->isObject())
        return {}; // the key check says so
    for (const SupplyInputRow& row : supplyInputRows()) {
        // A version 1 plan had no such key, so one that holds it is refused. Adding the start
        // value beside it would leave the key there twice, and the check for repeated keys has
        // already run by now.
        if (inputs->contains(row.key))
            return unknownKey(joined(kInputsKey, row.key));
        // The added entry looks like a number read from a file, so the later checks need no
        // special case for migrated plans.
        Value start;
        start.kind = Value::Kind::Number;
        start.number = row.startValue();
        inputs->members.emplace_back(row.key, std::move(start));
    }
    return {};
}

// 2 -> 3: the dive beside the inputs is optional; nothing to add.
std::string allowDive(Value& root)
{
    // A version 1 plan passes through here too, after addDosageSection, so a dive is refused in
    // both older versions.
    if (root.contains(kDiveKey))
        return unknownKey(kDiveKey);
    return {};
}

// kMigrations[v - 1] turns version v into v + 1.
constexpr Migration kMigrations[] = {addDosageSection, allowDive};
// Two entries hold kPlanVersion at 3. If it were raised without a further migration, the loop in
// readObject would index past the end of the table.
static_assert(std::size(kMigrations) == kPlanVersion - 1, "one migration per version before the last");

// The JSON number at path, into field; the problem where it is none.
std::string readNumber(const Value& object, const std::string& path, const char* key, double& field)
{
    // The field is written only on success and keeps its former value when a problem is returned.
    const auto number = numberAt(object.find(key), joined(path, key));
    if (const std::string* problem = std::get_if<std::string>(&number))
        return *problem;
    field = std::get<double>(number);
    return {};
}

// Checks only that the four keys are there and hold numbers. Ranges, and that consumptionMin does
// not exceed consumptionMax, are left to diveProblem, which sees dives from memory as well.
std::variant<DiveSegment, std::string> segmentAt(const Value& json, const std::string& path)
{
    if (!json.isObject())
        return substitute(
            translate("PlanFile", "%1 muss ein Objekt mit depth, minutes, consumptionMin und consumptionMax sein."),
            {shown(path)});
    const std::string keys = keyProblem(json, {"depth", "minutes", "consumptionMin", "consumptionMax"}, path);
    if (!keys.empty())
        return keys;
    DiveSegment segment;
    // Each key is paired with the field it fills, so the name looked up and the name in an error
    // cannot drift apart.
    for (auto [key, field] : {std::pair{"depth", &DiveSegment::depth}, std::pair{"minutes", &DiveSegment::minutes},
                              std::pair{"consumptionMin", &DiveSegment::consumptionMin},
                              std::pair{"consumptionMax", &DiveSegment::consumptionMax}}) {
        const std::string problem = readNumber(json, path, key, segment.*field);
        if (!problem.empty())
            return problem;
    }
    return segment;
}

// Takes the pointer as find returns it; null gets the same answer as a value that is not an
// object.
std::variant<PlanBailout, std::string> bailoutAt(const Value* json, const std::string& path)
{
    if (!json || !json->isObject())
        return substitute(translate("PlanFile", "%1 muss ein Objekt mit gas, cylinder, fill, reserve und sac sein."),
                          {shown(path)});
    const std::string keys = keyProblem(*json, {"gas", "cylinder", "fill", "reserve", "sac"}, path);
    if (!keys.empty())
        return keys;
    PlanBailout bailout;
    for (auto [key, field] : {std::pair{"gas", &PlanBailout::gas}, std::pair{"cylinder", &PlanBailout::cylinder},
                              std::pair{"fill", &PlanBailout::fill}, std::pair{"reserve", &PlanBailout::reserve},
                              std::pair{"sac", &PlanBailout::sac}}) {
        const std::string problem = readNumber(*json, path, key, bailout.*field);
        if (!problem.empty())
            return problem;
    }
    return bailout;
}

// One text for both places that test the number of segments: diveAt for the file's list and
// diveProblem for the dive in memory.
std::string segmentsProblem(const std::string& path)
{
    return substitute(translate("PlanFile", "%1 muss eine Liste von 1 bis %2 Segmenten sein."),
                      {shown(path), std::to_string(kMaxDiveSegments)});
}

// The "dive" object as the file holds it; its numbers are checked by diveProblem.
std::variant<PlanDive, std::string> diveAt(const Value& json, Calculator calculator)
{
    const std::string path = kDiveKey;
    if (!json.isObject())
        return substitute(translate("PlanFile", "%1 muss ein Objekt sein."), {shown(path)});
    // The diver's own dosage exists for the active calculator alone.
    const std::vector<std::string> dosageKeys =
        calculator == Calculator::Active ? std::vector<std::string>{"flow", "gas"} : std::vector<std::string>{};
    // For the passive calculator the optional list is empty, so flow or gas in its dive is
    // reported as an unknown key.
    const std::string keys = keyProblem(
        json, {"segments", "descentRate", "ascentRate", "gfLow", "gfHigh", "lastStop", "bailout"}, path, dosageKeys);
    if (!keys.empty())
        return keys;

    PlanDive dive;
    const std::string segmentsPath = joined(path, "segments");
    const Value* segments = json.find("segments");
    // The length is tested before an element is read, so a list that is too long costs no further
    // work.
    if (!segments || !segments->isArray() || segments->elements.empty() || segments->elements.size() > kMaxDiveSegments)
        return segmentsProblem(segmentsPath);
    for (std::size_t i = 0; i < segments->elements.size(); ++i) {
        // Errors count segments from 1, so the element at index 0 is named with 1.
        const auto segment = segmentAt(segments->elements[i], json::elementPath(segmentsPath, i + 1));
        if (const std::string* problem = std::get_if<std::string>(&segment))
            return *problem;
        dive.segments.push_back(std::get<DiveSegment>(segment));
    }
    for (auto [key, field] : {std::pair{"descentRate", &PlanDive::descentRate},
                              std::pair{"ascentRate", &PlanDive::ascentRate}, std::pair{"gfLow", &PlanDive::gfLow},
                              std::pair{"gfHigh", &PlanDive::gfHigh}, std::pair{"lastStop", &PlanDive::lastStop}}) {
        const std::string problem = readNumber(json, path, key, dive.*field);
        if (!problem.empty())
            return problem;
    }
    const bool flow = json.contains("flow");
    // Flow and gas are each optional, but only as a pair. With flow alone, the two sides are true
    // and false and gas is named as missing; with gas alone, flow is. With neither, dive.dosage
    // stays empty.
    if (flow != json.contains("gas"))
        return substitute(
            translate("PlanFile",
                      "Der Schlüssel %1 fehlt: ein eigener Dosiergasstrom braucht %2 und %3, sonst gilt der "
                      "berechnete."),
            {shown(joined(path, flow ? "gas" : "flow")), shown(joined(path, "flow")), shown(joined(path, "gas"))});
    if (flow) {
        PlanDosage dosage;
        for (auto [key, field] : {std::pair{"flow", &PlanDosage::flow}, std::pair{"gas", &PlanDosage::gas}}) {
            const std::string problem = readNumber(json, path, key, dosage.*field);
            if (!problem.empty())
                return problem;
        }
        dive.dosage = dosage;
    }
    const auto bailout = bailoutAt(json.find("bailout"), joined(path, "bailout"));
    if (const std::string* problem = std::get_if<std::string>(&bailout))
        return *problem;
    dive.bailout = std::get<PlanBailout>(bailout);
    return dive;
}

// The checks of a dive's numbers, each naming its key: what the engine computes (core/diveengine.h).
class DiveChecks {
public:
    // The first problem found, empty until then. Each check leaves an earlier text alone, so
    // checks can be called in a row without tests in between, and the order of the calls decides
    // which problem is reported.
    std::string problem;

    // low <= value <= high
    void within(const std::string& path, double value, double low, double high)
    {
        // Comes first so that NaN or infinity is reported as no number and not as a number out of
        // range.
        finite(path, value);
        if (problem.empty() && !(value >= low && value <= high))
            problem = substitute(translate("PlanFile", "%1 = %2 liegt außerhalb des Bereichs %3 bis %4."),
                                 {shown(path), shownNumber(value), shownNumber(low), shownNumber(high)});
    }
    void aboveZero(const std::string& path, double value)
    {
        finite(path, value);
        // Written as a negated comparison like its neighbours, so that a value that compares with
        // nothing counts as failing. 0 itself fails here, whereas notNegative lets it pass.
        if (problem.empty() && !(value > 0))
            problem =
                substitute(translate("PlanFile", "%1 = %2 muss größer als 0 sein."), {shown(path), shownNumber(value)});
    }
    void notNegative(const std::string& path, double value)
    {
        finite(path, value);
        if (problem.empty() && !(value >= 0))
            problem = substitute(translate("PlanFile", "%1 = %2 darf nicht negativ sein."),
                                 {shown(path), shownNumber(value)});
    }
    // lower <= upper
    void ordered(const std::string& lowerPath, double lower, const std::string& upperPath, double upper)
    {
        // Equal values are in order. There is no test for finite numbers here: both values must
        // have gone through checks of their own before, as they have at each call in diveProblem.
        if (problem.empty() && !(lower <= upper))
            problem = substitute(translate("PlanFile", "%1 = %2 ist größer als %3 = %4."),
                                 {shown(lowerPath), shownNumber(lower), shown(upperPath), shownNumber(upper)});
    }

private:
    // A plan made in the program may hold what no file can: infinity or NaN.
    void finite(const std::string& path, double value)
    {
        if (problem.empty() && !std::isfinite(value))
            problem = substitute(translate("PlanFile", "%1 ist keine Zahl."), {shown(path)});
    }
};

} // namespace

// Runs after diveAt for a file and directly for a dive in memory. The number of segments and the
// calculator are therefore tested here again, although diveAt has already refused such a file.
std::string diveProblem(const PlanDive& dive, Calculator calculator)
{
    const std::string path = std::string(kDiveKey) + '.';
    if (dive.segments.empty() || dive.segments.size() > kMaxDiveSegments)
        return segmentsProblem(path + "segments");
    // Only flow is named, since a dosage in memory holds flow and gas together.
    if (dive.dosage && calculator != Calculator::Active)
        return unknownKey(path + "flow");
    DiveChecks check;
    for (std::size_t i = 0; i < dive.segments.size(); ++i) {
        const DiveSegment& segment = dive.segments[i];
        const std::string at = json::elementPath(path + "segments", i + 1) + '.';
        // A segment at depth 0 or of 0 minutes is accepted; its consumption, by contrast, has to
        // be above 0.
        check.within(at + "depth", segment.depth, 0, kMaxDiveDepth);
        check.notNegative(at + "minutes", segment.minutes);
        check.aboveZero(at + "consumptionMin", segment.consumptionMin);
        check.aboveZero(at + "consumptionMax", segment.consumptionMax);
        check.ordered(at + "consumptionMin", segment.consumptionMin, at + "consumptionMax", segment.consumptionMax);
    }
    check.within(path + "descentRate", dive.descentRate, kMinDiveRate, kMaxDiveRate);
    check.within(path + "ascentRate", dive.ascentRate, kMinDiveRate, kMaxDiveRate);
    // Needs a test of its own because 0 is excluded while 100 is allowed, and within includes both
    // ends. NaN and infinity fail the same comparison and get this text.
    if (check.problem.empty() && !(dive.gfLow > 0 && dive.gfLow <= 100))
        check.problem = substitute(translate("PlanFile", "%1 = %2 muss größer als 0 und höchstens 100 sein."),
                                   {shown(path + "gfLow"), shownNumber(dive.gfLow)});
    // 0 passes here but not the next check: gfLow is already known to be above 0, so a gfHigh of 0
    // is reported as smaller than gfLow.
    check.within(path + "gfHigh", dive.gfHigh, 0, 100);
    check.ordered(path + "gfLow", dive.gfLow, path + "gfHigh", dive.gfHigh);
    // Exact comparison is enough, as 3 and 6 have exact doubles. NaN differs from both and is
    // refused.
    if (check.problem.empty() && dive.lastStop != 3 && dive.lastStop != 6)
        check.problem = substitute(translate("PlanFile", "%1 = %2 muss 3 oder 6 sein."),
                                   {shown(path + "lastStop"), shownNumber(dive.lastStop)});
    if (dive.dosage) {
        check.aboveZero(path + "flow", dive.dosage->flow);
        check.within(path + "gas", dive.dosage->gas, 0, 100);
    }
    const std::string bailout = path + "bailout.";
    // Gases are percentages in a plan; they become fractions only when divePlanOf builds the dive
    // for the engine.
    check.within(bailout + "gas", dive.bailout.gas, 0, 100);
    check.aboveZero(bailout + "cylinder", dive.bailout.cylinder);
    check.aboveZero(bailout + "fill", dive.bailout.fill);
    check.notNegative(bailout + "reserve", dive.bailout.reserve);
    check.aboveZero(bailout + "sac", dive.bailout.sac);
    return check.problem;
}

namespace {

// Takes the tree by value because the migrations change it in place.
std::variant<Plan, std::string> readObject(Value root)
{
    const Value* format = root.find("format");
    if (!format || !format->isString() || format->text != kFormat)
        return substitute(translate("PlanFile",
                                    "Die Datei ist keine Mixolant-Plandatei: der Schlüssel „format“ mit dem Wert "
                                    "„%1“ fehlt."),
                          {kFormat});
    const Value* version = root.find("version");
    if (!version || !version->isNumber())
        return translate("PlanFile", "Der Plan nennt keine Versionsnummer.");
    // Copied out, so that nothing below depends on a pointer into the tree once the migrations
    // change it.
    const double number = version->number;
    // Lets through whole numbers only: 2.5 differs from its floor and is refused. The conversion
    // to int below is therefore exact, and its index into kMigrations starts at 0.
    if (!(number >= 1 && number <= kPlanVersion && number == std::floor(number)))
        return substitute(
            translate("PlanFile", "Der Plan hat die Version %1; dieses Programm liest die Versionen 1 bis %2."),
            {shownNumber(number), std::to_string(kPlanVersion)});
    // An older plan becomes one of this version first; then every key is checked as in a new one.
    for (int from = static_cast<int>(number); from < kPlanVersion; ++from) {
        // A version 1 plan goes through kMigrations[0] and then kMigrations[1]; a plan of the
        // present version skips the loop. The version entry in the tree keeps its old number,
        // which is not read again.
        const std::string problem = kMigrations[from - 1](root);
        if (!problem.empty())
            return problem;
    }
    // Format and version have been checked already but must be listed, or they would count as
    // unknown.
    const std::string rootKeys = keyProblem(root, {"format", "version", "calculator", kInputsKey}, {}, {kDiveKey});
    if (!rootKeys.empty())
        return rootKeys;

    const Value* calculatorValue = root.find("calculator");
    // A calculator that is not a text ends in the same error as a name that is not known.
    const std::optional<Calculator> calculator =
        calculatorValue && calculatorValue->isString() ? calculatorFromKey(calculatorValue->text) : std::nullopt;
    if (!calculator)
        return translate("PlanFile", "„calculator“ muss „passive“ oder „active“ sein.");
    const Value* inputs = root.find(kInputsKey);
    if (!inputs || !inputs->isObject())
        return translate("PlanFile", "„inputs“ muss ein Objekt sein.");

    const PlanKeys& keys = planKeys(*calculator);
    // Numbers come before sliders in this list, so of several missing inputs a number is named
    // first.
    std::vector<std::string> expected = keys.numbers;
    for (const auto& slider : keys.sliders)
        expected.push_back(slider.first);
    const std::string inputKeys = keyProblem(*inputs, expected, kInputsKey);
    if (!inputKeys.empty())
        return inputKeys;

    Plan plan;
    plan.calculator = *calculator;
    for (const auto& [key, unit] : keys.sliders) {
        const auto input = sliderAt(inputs->find(key), key, unit);
        if (const std::string* problem = std::get_if<std::string>(&input))
            return *problem;
        plan.sliders[key] = std::get<SliderInput>(input);
    }
    for (const std::string& key : keys.numbers) {
        const auto number = numberAt(inputs->find(key), joined(kInputsKey, key.c_str()));
        if (const std::string* problem = std::get_if<std::string>(&number))
            return *problem;
        plan.numbers[key] = std::get<double>(number);
    }
    if (const Value* diveValue = root.find(kDiveKey)) {
        const auto dive = diveAt(*diveValue, *calculator);
        if (const std::string* problem = std::get_if<std::string>(&dive))
            return *problem;
        // diveAt has only settled the shape of the dive. It enters the plan once its numbers have
        // passed too.
        const std::string problem = diveProblem(std::get<PlanDive>(dive), *calculator);
        if (!problem.empty())
            return problem;
        plan.dive = std::get<PlanDive>(dive);
    }
    return plan;
}

} // namespace

bool operator==(const SliderInput& a, const SliderInput& b)
{
    return a.value == b.value && a.min == b.min && a.max == b.max;
}

bool operator==(const Plan& a, const Plan& b)
{
    // Slider values are compared as whole steps and numbers as exact doubles. The dives go through
    // the operator in core/plandive.cpp; two plans without a dive agree there, and one with a dive
    // differs from one without.
    return a.calculator == b.calculator && a.sliders == b.sliders && a.numbers == b.numbers && a.dive == b.dive;
}

namespace {

// The keys come from the same descriptions that computePlan fills a model from, so a new row there
// becomes a required key of the file. That also means older files lack it, which calls for a new
// version and a migration. The order of the rows is the order in which writePlan puts the keys.
template <class Model>
PlanKeys keysOf(const Description<Model>& description)
{
    PlanKeys keys;
    for (const auto& row : description.sliders)
        keys.sliders.emplace_back(row.key, row.steps());
    for (const auto& row : description.lists)
        keys.numbers.emplace_back(row.key);
    // Every calculator has the dosage-gas section below it.
    for (const SupplyInputRow& row : supplyInputRows())
        keys.numbers.emplace_back(row.key);
    return keys;
}

} // namespace

const PlanKeys& planKeys(Calculator calculator)
{
    // Both lists are built on the first call and live until the program ends, so callers may keep
    // the reference.
    static const PlanKeys passive = keysOf(passiveDescription());
    static const PlanKeys active = keysOf(activeDescription());
    return calculator == Calculator::Passive ? passive : active;
}

std::string calculatorKey(Calculator calculator) { return calculator == Calculator::Passive ? "passive" : "active"; }

std::variant<Plan, std::string> readPlan(std::string_view bytes)
{
    // Tested before parsing, so an oversized file is never taken apart.
    if (bytes.size() > kMaxPlanBytes)
        return substitute(translate("PlanFile", "Die Datei ist mit mehr als %1 Bytes zu groß für einen Plan."),
                          {std::to_string(kMaxPlanBytes)});
    auto parsed = json::parse(bytes);
    if (const auto* error = std::get_if<json::SyntaxError>(&parsed))
        return substitute(translate("PlanFile", "Die Datei ist kein gültiges JSON (Fehler bei Byte %1)."),
                          {std::to_string(error->byte)});
    json::Document& document = std::get<json::Document>(parsed);
    if (!document.root.isObject())
        return translate("PlanFile", "Die Datei enthält kein JSON-Objekt.");
    // Has to be settled here: keyProblem would accept a known key that is there twice, and a
    // lookup yields a single member, so the other value would go unnoticed.
    if (document.repeatedKey)
        return substitute(translate("PlanFile", "Die Datei enthält den Schlüssel %1 mehrmals."),
                          {shown(*document.repeatedKey)});
    return readObject(std::move(document.root));
}

std::string readPlanInto(std::string_view bytes, Plan& target)
{
    auto result = readPlan(bytes);
    if (std::string* problem = std::get_if<std::string>(&result))
        return *problem;
    // The target is assigned only after the whole plan has been read and checked; on a problem it
    // stays as it was.
    target = std::move(std::get<Plan>(result));
    return {};
}

std::string planProblem(const Plan& plan)
{
    const PlanKeys& keys = planKeys(plan.calculator);
    // With equal counts, finding every expected key below also rules out an extra one, so unknown
    // keys need no search of their own.
    if (plan.sliders.size() != keys.sliders.size() || plan.numbers.size() != keys.numbers.size())
        return translate("PlanFile", "Der Plan hat nicht die Eingaben seines Rechners.");
    for (const auto& [key, unit] : keys.sliders) {
        const auto found = plan.sliders.find(key);
        if (found == plan.sliders.end())
            return substitute(translate("PlanFile", "Der Schlüssel %1 fehlt."), {shown("inputs." + key)});
        const std::string problem = sliderProblem(key, found->second, unit);
        if (!problem.empty())
            return problem;
    }
    for (const std::string& key : keys.numbers) {
        const auto found = plan.numbers.find(key);
        if (found == plan.numbers.end())
            return substitute(translate("PlanFile", "Der Schlüssel %1 fehlt."), {shown("inputs." + key)});
        // A number from a file is finite already, but one set in the program may not be, and JSON
        // has no way to write infinity or NaN.
        if (!std::isfinite(found->second))
            return substitute(translate("PlanFile", "%1 ist keine Zahl."), {shown("inputs." + key)});
    }
    if (plan.dive)
        return diveProblem(*plan.dive, plan.calculator);
    return {};
}

namespace {

// "key": number, for a line of the file.
std::string numberEntry(const char* key, double value)
{
    // The key goes in without escaping, so it must not contain quotation marks or backslashes; the
    // callers pass fixed names.
    return '"' + std::string(key) + "\": " + u8::shortestNumberText(value, ".");
}

std::string joinedLines(const std::vector<std::string>& lines, const char* separator)
{
    std::string text;
    // The separator goes before each line except the first, since JSON allows no comma after the
    // last member. No lines give an empty text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : separator) + lines[i];
    return text;
}

// The "dive" object, indented as a member of the root object.
std::string diveText(const PlanDive& dive)
{
    std::vector<std::string> segments;
    for (const DiveSegment& segment : dive.segments)
        segments.push_back("      {" + numberEntry("depth", segment.depth) + ", "
                           + numberEntry("minutes", segment.minutes) + ", "
                           + numberEntry("consumptionMin", segment.consumptionMin) + ", "
                           + numberEntry("consumptionMax", segment.consumptionMax) + "}");
    std::vector<std::string> lines{"    \"segments\": [\n" + joinedLines(segments, ",\n") + "\n    ]"};
    for (auto [key, value] :
         {std::pair{"descentRate", dive.descentRate}, std::pair{"ascentRate", dive.ascentRate},
          std::pair{"gfLow", dive.gfLow}, std::pair{"gfHigh", dive.gfHigh}, std::pair{"lastStop", dive.lastStop}})
        lines.push_back("    " + numberEntry(key, value));
    // Both keys or neither, as diveAt demands when it reads the file back.
    if (dive.dosage) {
        lines.push_back("    " + numberEntry("flow", dive.dosage->flow));
        lines.push_back("    " + numberEntry("gas", dive.dosage->gas));
    }
    const PlanBailout& b = dive.bailout;
    lines.push_back("    \"bailout\": {" + numberEntry("gas", b.gas) + ", " + numberEntry("cylinder", b.cylinder) + ", "
                    + numberEntry("fill", b.fill) + ", " + numberEntry("reserve", b.reserve) + ", "
                    + numberEntry("sac", b.sac) + "}");
    // Starts with the comma that separates it from the inputs object before it, so a plan without
    // a dive ends without a stray comma.
    return ",\n  \"dive\": {\n" + joinedLines(lines, ",\n") + "\n  }";
}

} // namespace

std::string writePlan(const Plan& plan)
{
    const PlanKeys& keys = planKeys(plan.calculator);
    std::vector<std::string> lines;
    // Goes by the calculator's keys and not by the plan's entries: an entry under another key is
    // not written, and one the plan lacks is written with default values, or as 0 for a number.
    for (const auto& [key, unit] : keys.sliders) {
        const auto found = plan.sliders.find(key);
        const SliderInput input = found == plan.sliders.end() ? SliderInput() : found->second;
        // Steps are written in the slider's unit: 25 steps of a tenth stand in the file as 2.5,
        // which stepsAt turns back into 25.
        lines.push_back("    \"" + key + "\": {\"value\": " + stepsText(input.value, unit) + ", \"min\": "
                        + stepsText(input.min, unit) + ", \"max\": " + stepsText(input.max, unit) + "}");
    }
    for (const std::string& key : keys.numbers) {
        const auto found = plan.numbers.find(key);
        lines.push_back("    \"" + key
                        + "\": " + u8::shortestNumberText(found == plan.numbers.end() ? 0 : found->second, "."));
    }
    // The present version is written, even for a plan that was read from an older file, since its
    // contents have been migrated by then.
    return "{\n"
           "  \"format\": \""
           + std::string(kFormat)
           + "\",\n"
             "  \"version\": "
           + std::to_string(kPlanVersion)
           + ",\n"
             "  \"calculator\": \""
           + calculatorKey(plan.calculator)
           + "\",\n"
             "  \"inputs\": {\n"
           + joinedLines(lines, ",\n") + "\n  }" + (plan.dive ? diveText(*plan.dive) : std::string()) + "\n}\n";
}

} // namespace core
