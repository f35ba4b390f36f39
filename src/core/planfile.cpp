#include "core/planfile.h"

#include "core/supplymodel.h"

#include "core/diveengine.h"
#include "core/supplysection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace core {

namespace {

// Gives the file's error texts a translation context of their own.
class PlanFile {
    Q_DECLARE_TR_FUNCTIONS(PlanFile)
};

const QString kFormat = QStringLiteral("mixolant-plan");

constexpr qsizetype kShownLength = 40; // characters of a text from the file that an error quotes

// A key or text from the file as an error quotes it: one line, at most kShownLength characters.
QString shown(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size() && result.size() < kShownLength; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && (i + 1 == text.size() || result.size() + 1 == kShownLength))
            break; // never half a character
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                             || c.category() == QChar::Separator_Paragraph;
        result += control ? QLatin1Char(' ') : c;
    }
    if (result.size() < text.size())
        result += QChar(0x2026);
    // The quotation marks are the language's own.
    return PlanFile::tr("„%1“", "a key or text from the file, quoted").arg(result);
}

// A number from the file as an error shows it: as written in a plan, with a decimal point.
QString shownNumber(double value) { return shortestNumberText(value, QLatin1Char('.')); }

QString stepsText(qint32 steps, Steps unit)
{
    if (unit == Steps::Whole)
        return QString::number(steps);
    const qint64 magnitude = steps < 0 ? -qint64(steps) : qint64(steps);
    QString text = QString::number(magnitude / 10);
    if (magnitude % 10 != 0)
        text += QLatin1Char('.') + QString::number(magnitude % 10);
    return steps < 0 ? QLatin1Char('-') + text : text;
}

// The path of a list's element, counted from 1 as a diver counts the segments of his dive.
QString elementPath(const QString& list, int index) { return QStringLiteral("%1[%2]").arg(list).arg(index); }

// A JSON string token, quotes included, as the text it stands for: QJsonDocument decodes its escapes.
QString decodedString(const QByteArray& token)
{
    return QJsonDocument::fromJson('[' + token + ']').array().at(0).toString();
}

// The first key that one object of the text holds twice, with the keys of the objects around it
// ("inputs.maxDepth.value", "dive.segments[2].depth", counting from 1); nothing if there is none. QJsonDocument keeps
// the last of repeated keys where someone reading the file sees the first. The text must be valid JSON.
std::optional<QString> repeatedKey(const QByteArray& json)
{
    struct Level {
        bool object;
        QString path;
        QSet<QString> keys;
        bool keyNext;    // in an object, the next string is a key
        QString lastKey; // whose value is being read
        int index;       // in a list, the element being read, from 1
    };
    const auto joined = [](const QString& path, const QString& key) {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    };
    std::vector<Level> levels;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            QString path;
            if (!levels.empty())
                path = levels.back().object ? joined(levels.back().path, levels.back().lastKey)
                                            : elementPath(levels.back().path, levels.back().index);
            levels.push_back({c == '{', path, {}, c == '{', {}, 1});
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            levels.back().keyNext = levels.back().object;
            ++levels.back().index;
        } else if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json.at(i) != '"'; ++i)
                if (json.at(i) == '\\')
                    ++i; // the escaped character, a quote perhaps
            if (levels.empty() || !levels.back().keyNext)
                continue;
            Level& level = levels.back();
            const QString key = decodedString(json.mid(start, i - start + 1));
            if (level.keys.contains(key))
                return joined(level.path, key);
            level.keys.insert(key);
            level.lastKey = key;
            level.keyNext = false;
        }
    }
    return std::nullopt;
}

// Keys present that the plan does not know, and keys it needs that are missing; the optional ones
// may be there or not.
QString keyProblem(const QJsonObject& object, const QStringList& expected, const QString& path,
                   const QStringList& optional = {})
{
    const QString prefix = path.isEmpty() ? QString() : path + QLatin1Char('.');
    for (const QString& key : object.keys())
        if (!expected.contains(key) && !optional.contains(key))
            return PlanFile::tr("Die Datei enthält den unbekannten Schlüssel %1.").arg(shown(prefix + key));
    for (const QString& key : expected)
        if (!object.contains(key))
            return PlanFile::tr("Der Schlüssel %1 fehlt.").arg(shown(prefix + key));
    return {};
}

// The JSON number at path, or the problem with what is there instead.
std::variant<double, QString> numberAt(const QJsonValue& value, const QString& path)
{
    if (value.isString())
        return PlanFile::tr("%1 ist der Text %2, keine Zahl. Zahlen stehen in einem Plan ohne Anführungszeichen "
                            "und mit Dezimalpunkt, etwa 0.3.")
            .arg(shown(path), shown(value.toString()));
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return PlanFile::tr("%1 ist keine Zahl.").arg(shown(path));
    return value.toDouble();
}

// A number in slider steps: a whole number of steps within the signed 32-bit range.
std::variant<qint32, QString> stepsAt(const QJsonValue& json, const QString& path, Steps unit)
{
    const auto number = numberAt(json, path);
    if (const QString* problem = std::get_if<QString>(&number))
        return *problem;
    const double value = std::get<double>(number);
    const double scaled = unit == Steps::Whole ? value : value * 10;
    const double steps = std::nearbyint(scaled);
    if (!(steps >= -2147483648.0 && steps <= 2147483647.0))
        return PlanFile::tr("%1 = %2 liegt außerhalb dessen, was ein Schieberegler fassen kann.")
            .arg(shown(path), shownNumber(value));
    // A tenth is read as the double nearest to it, which is what n / 10 gives.
    const bool exact = unit == Steps::Whole ? steps == value : steps / 10 == value;
    if (!exact)
        return unit == Steps::Whole
                   ? PlanFile::tr("%1 = %2 ist keine ganze Zahl.").arg(shown(path), shownNumber(value))
                   : PlanFile::tr("%1 = %2 ist kein Vielfaches von 0.1.").arg(shown(path), shownNumber(value));
    return static_cast<qint32>(steps);
}

QString sliderProblem(const QString& key, const SliderInput& input, Steps unit)
{
    if (input.min > input.max)
        return PlanFile::tr("Die Grenzen von %1 sind vertauscht: min %2 ist größer als max %3.")
            .arg(shown(key), stepsText(input.min, unit), stepsText(input.max, unit));
    if (input.value < input.min || input.value > input.max)
        return PlanFile::tr("Der Wert von %1 (%2) liegt außerhalb seiner Grenzen %3 bis %4.")
            .arg(shown(key), stepsText(input.value, unit), stepsText(input.min, unit), stepsText(input.max, unit));
    return {};
}

std::variant<SliderInput, QString> sliderAt(const QJsonValue& json, const QString& key, Steps unit)
{
    const QString path = QStringLiteral("inputs.") + key;
    if (!json.isObject())
        return PlanFile::tr("%1 muss ein Objekt mit value, min und max sein.").arg(shown(path));
    const QJsonObject object = json.toObject();
    const QString keys =
        keyProblem(object, {QStringLiteral("value"), QStringLiteral("min"), QStringLiteral("max")}, path);
    if (!keys.isEmpty())
        return keys;
    SliderInput input;
    for (auto [name, field] : {std::pair{"value", &SliderInput::value}, std::pair{"min", &SliderInput::min},
                               std::pair{"max", &SliderInput::max}}) {
        const auto steps =
            stepsAt(object.value(QLatin1String(name)), path + QLatin1Char('.') + QLatin1String(name), unit);
        if (const QString* problem = std::get_if<QString>(&steps))
            return *problem;
        input.*field = std::get<qint32>(steps);
    }
    const QString problem = sliderProblem(key, input, unit);
    if (!problem.isEmpty())
        return problem;
    return input;
}

std::optional<Calculator> calculatorFromKey(const QString& key)
{
    for (Calculator c : {Calculator::Passive, Calculator::Active})
        if (calculatorKey(c) == key)
            return c;
    return std::nullopt;
}

const QString kInputsKey = QStringLiteral("inputs");
const QString kDiveKey = QStringLiteral("dive");

QString unknownKey(const QString& path)
{
    return PlanFile::tr("Die Datei enthält den unbekannten Schlüssel %1.").arg(shown(path));
}

// A migration turns the document of one version into one of the next, before any key is checked;
// it refuses what the older version could not hold.
using Migration = QString (*)(QJsonObject& root);

// 1 -> 2: the dosage-gas section at its start values.
QString addDosageSection(QJsonObject& root)
{
    const QJsonValue inputsValue = root.value(kInputsKey);
    if (!inputsValue.isObject())
        return {}; // the key check says so
    QJsonObject inputs = inputsValue.toObject();
    for (const SupplyInputRow& row : supplyInputRows()) {
        const QString key = QLatin1String(row.key);
        if (inputs.contains(key))
            return unknownKey(kInputsKey + QLatin1Char('.') + key);
        inputs.insert(key, row.startValue());
    }
    root.insert(kInputsKey, inputs);
    return {};
}

// 2 -> 3: the dive beside the inputs is optional; nothing to add.
QString allowDive(QJsonObject& root)
{
    if (root.contains(kDiveKey))
        return unknownKey(kDiveKey);
    return {};
}

// kMigrations[v - 1] turns version v into v + 1.
constexpr Migration kMigrations[] = {addDosageSection, allowDive};
static_assert(std::size(kMigrations) == kPlanVersion - 1, "one migration per version before the last");

// The JSON number at path, into field; the problem where it is none.
QString readNumber(const QJsonObject& object, const QString& path, const char* key, double& field)
{
    const auto number = numberAt(object.value(QLatin1String(key)), path + QLatin1Char('.') + QLatin1String(key));
    if (const QString* problem = std::get_if<QString>(&number))
        return *problem;
    field = std::get<double>(number);
    return {};
}

QStringList keyList(std::initializer_list<const char*> keys)
{
    QStringList list;
    for (const char* key : keys)
        list << QLatin1String(key);
    return list;
}

std::variant<DiveSegment, QString> segmentAt(const QJsonValue& json, const QString& path)
{
    if (!json.isObject())
        return PlanFile::tr("%1 muss ein Objekt mit depth, minutes, consumptionMin und consumptionMax sein.")
            .arg(shown(path));
    const QJsonObject object = json.toObject();
    const QString keys = keyProblem(object, keyList({"depth", "minutes", "consumptionMin", "consumptionMax"}), path);
    if (!keys.isEmpty())
        return keys;
    DiveSegment segment;
    for (auto [key, field] : {std::pair{"depth", &DiveSegment::depth}, std::pair{"minutes", &DiveSegment::minutes},
                              std::pair{"consumptionMin", &DiveSegment::consumptionMin},
                              std::pair{"consumptionMax", &DiveSegment::consumptionMax}}) {
        const QString problem = readNumber(object, path, key, segment.*field);
        if (!problem.isEmpty())
            return problem;
    }
    return segment;
}

std::variant<PlanBailout, QString> bailoutAt(const QJsonValue& json, const QString& path)
{
    if (!json.isObject())
        return PlanFile::tr("%1 muss ein Objekt mit gas, cylinder, fill, reserve und sac sein.").arg(shown(path));
    const QJsonObject object = json.toObject();
    const QString keys = keyProblem(object, keyList({"gas", "cylinder", "fill", "reserve", "sac"}), path);
    if (!keys.isEmpty())
        return keys;
    PlanBailout bailout;
    for (auto [key, field] : {std::pair{"gas", &PlanBailout::gas}, std::pair{"cylinder", &PlanBailout::cylinder},
                              std::pair{"fill", &PlanBailout::fill}, std::pair{"reserve", &PlanBailout::reserve},
                              std::pair{"sac", &PlanBailout::sac}}) {
        const QString problem = readNumber(object, path, key, bailout.*field);
        if (!problem.isEmpty())
            return problem;
    }
    return bailout;
}

// The "dive" object as the file holds it; its numbers are checked by diveProblem.
std::variant<PlanDive, QString> diveAt(const QJsonValue& json, Calculator calculator)
{
    const QString path = kDiveKey;
    if (!json.isObject())
        return PlanFile::tr("%1 muss ein Objekt sein.").arg(shown(path));
    const QJsonObject object = json.toObject();
    // The diver's own dosage exists for the active calculator alone.
    const QStringList dosageKeys = calculator == Calculator::Active ? keyList({"flow", "gas"}) : QStringList();
    const QString keys =
        keyProblem(object, keyList({"segments", "descentRate", "ascentRate", "gfLow", "gfHigh", "lastStop", "bailout"}),
                   path, dosageKeys);
    if (!keys.isEmpty())
        return keys;

    PlanDive dive;
    const QString segmentsPath = path + QStringLiteral(".segments");
    const QJsonValue segments = object.value(QStringLiteral("segments"));
    if (!segments.isArray() || segments.toArray().isEmpty()
        || std::size_t(segments.toArray().size()) > kMaxDiveSegments)
        return PlanFile::tr("%1 muss eine Liste von 1 bis %2 Segmenten sein.")
            .arg(shown(segmentsPath))
            .arg(kMaxDiveSegments);
    const QJsonArray list = segments.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto segment = segmentAt(list.at(i), elementPath(segmentsPath, int(i) + 1));
        if (const QString* problem = std::get_if<QString>(&segment))
            return *problem;
        dive.segments.push_back(std::get<DiveSegment>(segment));
    }
    for (auto [key, field] : {std::pair{"descentRate", &PlanDive::descentRate},
                              std::pair{"ascentRate", &PlanDive::ascentRate}, std::pair{"gfLow", &PlanDive::gfLow},
                              std::pair{"gfHigh", &PlanDive::gfHigh}, std::pair{"lastStop", &PlanDive::lastStop}}) {
        const QString problem = readNumber(object, path, key, dive.*field);
        if (!problem.isEmpty())
            return problem;
    }
    const bool flow = object.contains(QStringLiteral("flow"));
    if (flow != object.contains(QStringLiteral("gas")))
        return PlanFile::tr("Der Schlüssel %1 fehlt: ein eigener Dosiergasstrom braucht %2 und %3, sonst gilt der "
                            "berechnete.")
            .arg(shown(path + (flow ? QStringLiteral(".gas") : QStringLiteral(".flow"))),
                 shown(path + QStringLiteral(".flow")), shown(path + QStringLiteral(".gas")));
    if (flow) {
        PlanDosage dosage;
        for (auto [key, field] : {std::pair{"flow", &PlanDosage::flow}, std::pair{"gas", &PlanDosage::gas}}) {
            const QString problem = readNumber(object, path, key, dosage.*field);
            if (!problem.isEmpty())
                return problem;
        }
        dive.dosage = dosage;
    }
    const auto bailout = bailoutAt(object.value(QStringLiteral("bailout")), path + QStringLiteral(".bailout"));
    if (const QString* problem = std::get_if<QString>(&bailout))
        return *problem;
    dive.bailout = std::get<PlanBailout>(bailout);
    return dive;
}

// The checks of a dive's numbers, each naming its key: what the engine computes (core/diveengine.h).
class DiveChecks {
public:
    QString problem;

    // low <= value <= high
    void within(const QString& path, double value, double low, double high)
    {
        finite(path, value);
        if (problem.isEmpty() && !(value >= low && value <= high))
            problem = PlanFile::tr("%1 = %2 liegt außerhalb des Bereichs %3 bis %4.")
                          .arg(shown(path), shownNumber(value), shownNumber(low), shownNumber(high));
    }
    void aboveZero(const QString& path, double value)
    {
        finite(path, value);
        if (problem.isEmpty() && !(value > 0))
            problem = PlanFile::tr("%1 = %2 muss größer als 0 sein.").arg(shown(path), shownNumber(value));
    }
    void notNegative(const QString& path, double value)
    {
        finite(path, value);
        if (problem.isEmpty() && !(value >= 0))
            problem = PlanFile::tr("%1 = %2 darf nicht negativ sein.").arg(shown(path), shownNumber(value));
    }
    // lower <= upper
    void ordered(const QString& lowerPath, double lower, const QString& upperPath, double upper)
    {
        if (problem.isEmpty() && !(lower <= upper))
            problem = PlanFile::tr("%1 = %2 ist größer als %3 = %4.")
                          .arg(shown(lowerPath), shownNumber(lower), shown(upperPath), shownNumber(upper));
    }

private:
    // A plan made in the program may hold what no file can: infinity or NaN.
    void finite(const QString& path, double value)
    {
        if (problem.isEmpty() && !std::isfinite(value))
            problem = PlanFile::tr("%1 ist keine Zahl.").arg(shown(path));
    }
};

} // namespace

QString diveProblem(const PlanDive& dive, Calculator calculator)
{
    const QString path = kDiveKey + QLatin1Char('.');
    if (dive.segments.empty() || dive.segments.size() > kMaxDiveSegments)
        return PlanFile::tr("%1 muss eine Liste von 1 bis %2 Segmenten sein.")
            .arg(shown(path + QStringLiteral("segments")))
            .arg(kMaxDiveSegments);
    if (dive.dosage && calculator != Calculator::Active)
        return unknownKey(path + QStringLiteral("flow"));
    DiveChecks check;
    for (std::size_t i = 0; i < dive.segments.size(); ++i) {
        const DiveSegment& segment = dive.segments[i];
        const QString at = elementPath(path + QStringLiteral("segments"), int(i) + 1) + QLatin1Char('.');
        check.within(at + QStringLiteral("depth"), segment.depth, 0, kMaxDiveDepth);
        check.notNegative(at + QStringLiteral("minutes"), segment.minutes);
        check.aboveZero(at + QStringLiteral("consumptionMin"), segment.consumptionMin);
        check.aboveZero(at + QStringLiteral("consumptionMax"), segment.consumptionMax);
        check.ordered(at + QStringLiteral("consumptionMin"), segment.consumptionMin,
                      at + QStringLiteral("consumptionMax"), segment.consumptionMax);
    }
    check.within(path + QStringLiteral("descentRate"), dive.descentRate, kMinDiveRate, kMaxDiveRate);
    check.within(path + QStringLiteral("ascentRate"), dive.ascentRate, kMinDiveRate, kMaxDiveRate);
    if (check.problem.isEmpty() && !(dive.gfLow > 0 && dive.gfLow <= 100))
        check.problem = PlanFile::tr("%1 = %2 muss größer als 0 und höchstens 100 sein.")
                            .arg(shown(path + QStringLiteral("gfLow")), shownNumber(dive.gfLow));
    check.within(path + QStringLiteral("gfHigh"), dive.gfHigh, 0, 100);
    check.ordered(path + QStringLiteral("gfLow"), dive.gfLow, path + QStringLiteral("gfHigh"), dive.gfHigh);
    if (check.problem.isEmpty() && dive.lastStop != 3 && dive.lastStop != 6)
        check.problem = PlanFile::tr("%1 = %2 muss 3 oder 6 sein.")
                            .arg(shown(path + QStringLiteral("lastStop")), shownNumber(dive.lastStop));
    if (dive.dosage) {
        check.aboveZero(path + QStringLiteral("flow"), dive.dosage->flow);
        check.within(path + QStringLiteral("gas"), dive.dosage->gas, 0, 100);
    }
    const QString bailout = path + QStringLiteral("bailout.");
    check.within(bailout + QStringLiteral("gas"), dive.bailout.gas, 0, 100);
    check.aboveZero(bailout + QStringLiteral("cylinder"), dive.bailout.cylinder);
    check.aboveZero(bailout + QStringLiteral("fill"), dive.bailout.fill);
    check.notNegative(bailout + QStringLiteral("reserve"), dive.bailout.reserve);
    check.aboveZero(bailout + QStringLiteral("sac"), dive.bailout.sac);
    return check.problem;
}

namespace {

std::variant<Plan, QString> readObject(QJsonObject root)
{
    if (root.value(QStringLiteral("format")) != QJsonValue(kFormat))
        return PlanFile::tr("Die Datei ist keine Mixolant-Plandatei: der Schlüssel „format“ mit dem Wert "
                            "„%1“ fehlt.")
            .arg(kFormat);
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble())
        return PlanFile::tr("Der Plan nennt keine Versionsnummer.");
    const double number = version.toDouble();
    if (!(number >= 1 && number <= kPlanVersion && number == std::floor(number)))
        return PlanFile::tr("Der Plan hat die Version %1; dieses Programm liest die Versionen 1 bis %2.")
            .arg(shownNumber(number))
            .arg(kPlanVersion);
    // An older plan becomes one of this version first; then every key is checked as in a new one.
    for (int from = int(number); from < kPlanVersion; ++from) {
        const QString problem = kMigrations[from - 1](root);
        if (!problem.isEmpty())
            return problem;
    }
    const QString rootKeys = keyProblem(
        root, {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("calculator"), kInputsKey},
        QString(), {kDiveKey});
    if (!rootKeys.isEmpty())
        return rootKeys;

    const QJsonValue calculatorValue = root.value(QStringLiteral("calculator"));
    const std::optional<Calculator> calculator = calculatorFromKey(calculatorValue.toString());
    if (!calculatorValue.isString() || !calculator)
        return PlanFile::tr("„calculator“ muss „passive“ oder „active“ sein.");
    const QJsonValue inputsValue = root.value(kInputsKey);
    if (!inputsValue.isObject())
        return PlanFile::tr("„inputs“ muss ein Objekt sein.");
    const QJsonObject inputs = inputsValue.toObject();

    const PlanKeys& keys = planKeys(*calculator);
    QStringList expected = keys.numbers;
    for (const auto& slider : keys.sliders)
        expected << slider.first;
    const QString inputKeys = keyProblem(inputs, expected, kInputsKey);
    if (!inputKeys.isEmpty())
        return inputKeys;

    Plan plan;
    plan.calculator = *calculator;
    for (const auto& [key, unit] : keys.sliders) {
        const auto input = sliderAt(inputs.value(key), key, unit);
        if (const QString* problem = std::get_if<QString>(&input))
            return *problem;
        plan.sliders.insert(key, std::get<SliderInput>(input));
    }
    for (const QString& key : keys.numbers) {
        const auto number = numberAt(inputs.value(key), kInputsKey + QLatin1Char('.') + key);
        if (const QString* problem = std::get_if<QString>(&number))
            return *problem;
        plan.numbers.insert(key, std::get<double>(number));
    }
    if (root.contains(kDiveKey)) {
        const auto dive = diveAt(root.value(kDiveKey), *calculator);
        if (const QString* problem = std::get_if<QString>(&dive))
            return *problem;
        const QString problem = diveProblem(std::get<PlanDive>(dive), *calculator);
        if (!problem.isEmpty())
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
    return a.calculator == b.calculator && a.sliders == b.sliders && a.numbers == b.numbers && a.dive == b.dive;
}

namespace {

template <class Model>
PlanKeys keysOf(const Description<Model>& description)
{
    PlanKeys keys;
    for (const auto& row : description.sliders)
        keys.sliders.append({QString::fromLatin1(row.key), row.steps()});
    for (const auto& row : description.lists)
        keys.numbers.append(QString::fromLatin1(row.key));
    // Every calculator has the dosage-gas section below it.
    for (const SupplyInputRow& row : supplyInputRows())
        keys.numbers.append(QString::fromLatin1(row.key));
    return keys;
}

} // namespace

const PlanKeys& planKeys(Calculator calculator)
{
    static const PlanKeys passive = keysOf(passiveDescription());
    static const PlanKeys active = keysOf(activeDescription());
    return calculator == Calculator::Passive ? passive : active;
}

QString calculatorKey(Calculator calculator)
{
    return calculator == Calculator::Passive ? QStringLiteral("passive") : QStringLiteral("active");
}

std::variant<Plan, QString> readPlan(const QByteArray& bytes)
{
    if (bytes.size() > kMaxPlanBytes)
        return PlanFile::tr("Die Datei ist mit mehr als %1 Bytes zu groß für einen Plan.").arg(kMaxPlanBytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return PlanFile::tr("Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(error.offset);
    if (!document.isObject())
        return PlanFile::tr("Die Datei enthält kein JSON-Objekt.");
    if (const std::optional<QString> key = repeatedKey(bytes))
        return PlanFile::tr("Die Datei enthält den Schlüssel %1 mehrmals.").arg(shown(*key));
    return readObject(document.object());
}

QString readPlanInto(const QByteArray& bytes, Plan& target)
{
    auto result = readPlan(bytes);
    if (QString* problem = std::get_if<QString>(&result))
        return *problem;
    target = std::move(std::get<Plan>(result));
    return {};
}

QString planProblem(const Plan& plan)
{
    const PlanKeys& keys = planKeys(plan.calculator);
    if (plan.sliders.size() != keys.sliders.size() || plan.numbers.size() != keys.numbers.size())
        return PlanFile::tr("Der Plan hat nicht die Eingaben seines Rechners.");
    for (const auto& [key, unit] : keys.sliders) {
        if (!plan.sliders.contains(key))
            return PlanFile::tr("Der Schlüssel %1 fehlt.").arg(shown(QStringLiteral("inputs.") + key));
        const QString problem = sliderProblem(key, plan.sliders.value(key), unit);
        if (!problem.isEmpty())
            return problem;
    }
    for (const QString& key : keys.numbers) {
        if (!plan.numbers.contains(key))
            return PlanFile::tr("Der Schlüssel %1 fehlt.").arg(shown(QStringLiteral("inputs.") + key));
        if (!std::isfinite(plan.numbers.value(key)))
            return PlanFile::tr("%1 ist keine Zahl.").arg(shown(QStringLiteral("inputs.") + key));
    }
    if (plan.dive)
        return diveProblem(*plan.dive, plan.calculator);
    return {};
}

namespace {

// "key": number, for a line of the file.
QString numberEntry(const char* key, double value)
{
    return QStringLiteral("\"%1\": %2").arg(QLatin1String(key), shortestNumberText(value, QLatin1Char('.')));
}

// The "dive" object, indented as a member of the root object.
QString diveText(const PlanDive& dive)
{
    QStringList segments;
    for (const DiveSegment& segment : dive.segments)
        segments << QStringLiteral("      {%1, %2, %3, %4}")
                        .arg(numberEntry("depth", segment.depth), numberEntry("minutes", segment.minutes),
                             numberEntry("consumptionMin", segment.consumptionMin),
                             numberEntry("consumptionMax", segment.consumptionMax));
    QStringList lines{QStringLiteral("    \"segments\": [\n%1\n    ]").arg(segments.join(QStringLiteral(",\n")))};
    for (auto [key, value] :
         {std::pair{"descentRate", dive.descentRate}, std::pair{"ascentRate", dive.ascentRate},
          std::pair{"gfLow", dive.gfLow}, std::pair{"gfHigh", dive.gfHigh}, std::pair{"lastStop", dive.lastStop}})
        lines << QStringLiteral("    ") + numberEntry(key, value);
    if (dive.dosage)
        lines << QStringLiteral("    ") + numberEntry("flow", dive.dosage->flow)
              << QStringLiteral("    ") + numberEntry("gas", dive.dosage->gas);
    const PlanBailout& b = dive.bailout;
    lines << QStringLiteral("    \"bailout\": {%1, %2, %3, %4, %5}")
                 .arg(numberEntry("gas", b.gas), numberEntry("cylinder", b.cylinder), numberEntry("fill", b.fill),
                      numberEntry("reserve", b.reserve), numberEntry("sac", b.sac));
    return QStringLiteral(",\n  \"dive\": {\n%1\n  }").arg(lines.join(QStringLiteral(",\n")));
}

} // namespace

QByteArray writePlan(const Plan& plan)
{
    const PlanKeys& keys = planKeys(plan.calculator);
    QStringList lines;
    for (const auto& [key, unit] : keys.sliders) {
        const SliderInput& input = plan.sliders[key];
        lines << QStringLiteral("    \"%1\": {\"value\": %2, \"min\": %3, \"max\": %4}")
                     .arg(key, stepsText(input.value, unit), stepsText(input.min, unit), stepsText(input.max, unit));
    }
    for (const QString& key : keys.numbers)
        lines << QStringLiteral("    \"%1\": %2").arg(key, shortestNumberText(plan.numbers[key], QLatin1Char('.')));
    const QString text = QStringLiteral("{\n"
                                        "  \"format\": \"%1\",\n"
                                        "  \"version\": %2,\n"
                                        "  \"calculator\": \"%3\",\n"
                                        "  \"inputs\": {\n%4\n"
                                        "  }%5\n"
                                        "}\n")
                             .arg(kFormat)
                             .arg(kPlanVersion)
                             .arg(calculatorKey(plan.calculator), lines.join(QStringLiteral(",\n")),
                                  plan.dive ? diveText(*plan.dive) : QString());
    return text.toUtf8();
}

QString shortestNumberText(double value, QChar separator)
{
    return QString::fromStdString(u8::shortestNumberText(value, QString(separator).toStdString()));
}

} // namespace core
