/*
 * Reads a plan from JSON bytes, checks it and writes it back, with each problem returned as a
 * translated text for the user. Reading goes from size and syntax through repeated keys to
 * readObject, which checks the header, then the set of keys, then the values, and stops at the
 * first problem. planKeys decides which inputs a calculator has and in which unit its sliders
 * count, and reader, writer and planProblem all follow it. Slider positions are held as whole
 * steps but stand in the file as decimal numbers, so they are converted in both directions.
 */
#include "core/planfile.h"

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
        // A surrogate pair takes two places. With 39 characters already taken, only its first half
        // would fit, so the text ends there.
        if (c.isHighSurrogate() && (i + 1 == text.size() || result.size() + 1 == kShownLength))
            break; // never half a character
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                             || c.category() == QChar::Separator_Paragraph;
        result += control ? QLatin1Char(' ') : c;
    }
    // Marks a shortened text with an ellipsis, which comes on top of the kShownLength characters.
    if (result.size() < text.size())
        result += QChar(0x2026);
    // The quotation marks are the language's own.
    return PlanFile::tr("„%1“", "a key or text from the file, quoted").arg(result);
}

// A number from the file as an error shows it: as written in a plan, with a decimal point.
QString shownNumber(double value) { return shortestNumberText(value, QLatin1Char('.')); }

// The inverse of stepsAt. In tenths, 123 becomes "12.3", 30 becomes "3" and -5 becomes "-0.5". The
// sign is put on separately because -5 / 10 is 0 and would lose it.
QString stepsText(qint32 steps, Steps unit)
{
    if (unit == Steps::Whole)
        return QString::number(steps);
    // Widened before the negation: -2147483648 has no positive counterpart in 32 bits.
    const qint64 magnitude = steps < 0 ? -qint64(steps) : qint64(steps);
    QString text = QString::number(magnitude / 10);
    if (magnitude % 10 != 0)
        text += QLatin1Char('.') + QString::number(magnitude % 10);
    return steps < 0 ? QLatin1Char('-') + text : text;
}

// A JSON string token, quotes included, as the text it stands for: QJsonDocument decodes its escapes.
QString decodedString(const QByteArray& token)
{
    // QJsonDocument takes an array or object as its outermost value, so the lone string is wrapped
    // in an array and taken out again.
    return QJsonDocument::fromJson('[' + token + ']').array().at(0).toString();
}

// The first key that one object of the text holds twice, with the keys of the objects around it
// ("inputs.maxDepth.value"); nothing if there is none. QJsonDocument keeps the last of repeated keys
// where someone reading the file sees the first. The text must be valid JSON.
std::optional<QString> repeatedKey(const QByteArray& json)
{
    // One entry per brace or bracket still open, the innermost last.
    struct Level {
        bool object;
        QString path;
        QSet<QString> keys;
        bool keyNext;    // in an object, the next string is a key
        QString lastKey; // whose value is being read
    };
    const auto joined = [](const QString& path, const QString& key) {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    };
    std::vector<Level> levels;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            QString path;
            // An object or array inside an object adds the key it is the value of. Inside an array
            // the path stays as it is, without an index, so {"a":[{"b":1,"b":2}]} is reported as
            // a.b.
            if (!levels.empty())
                path = levels.back().object ? joined(levels.back().path, levels.back().lastKey) : levels.back().path;
            levels.push_back({c == '{', path, {}, c == '{', {}});
        } else if ((c == '}' || c == ']') && !levels.empty()) {
            levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            // After a comma an object goes on with a key, an array with another value.
            levels.back().keyNext = levels.back().object;
        } else if (c == '"') {
            const qsizetype start = i;
            // Strings are skipped whole, so braces, brackets and commas inside them do not count
            // as structure. The loop ends on the closing quote, and the outer loop steps past it.
            for (++i; i < json.size() && json.at(i) != '"'; ++i)
                if (json.at(i) == '\\')
                    ++i; // the escaped character, a quote perhaps
            // A string that is a value or an array element, not a key.
            if (levels.empty() || !levels.back().keyNext)
                continue;
            Level& level = levels.back();
            const QString key = decodedString(json.mid(start, i - start + 1));
            if (level.keys.contains(key))
                return joined(level.path, key);
            level.keys.insert(key);
            level.lastKey = key;
            // A string that follows is this key's value. The next comma in the object asks for a
            // key again.
            level.keyNext = false;
        }
    }
    return std::nullopt;
}

// Keys present that the plan does not know, and keys it needs that are missing.
QString keyProblem(const QJsonObject& object, const QStringList& expected, const QString& path)
{
    const QString prefix = path.isEmpty() ? QString() : path + QLatin1Char('.');
    // Unknown keys come first: a misspelled key is then named as it stands in the file, rather
    // than reported as the absence of the correct one.
    for (const QString& key : object.keys())
        if (!expected.contains(key))
            return PlanFile::tr("Die Datei enthält den unbekannten Schlüssel %1.").arg(shown(prefix + key));
    for (const QString& key : expected)
        if (!object.contains(key))
            return PlanFile::tr("Der Schlüssel %1 fehlt.").arg(shown(prefix + key));
    return {};
}

// The JSON number at path, or the problem with what is there instead.
std::variant<double, QString> numberAt(const QJsonValue& value, const QString& path)
{
    // Text gets a message of its own, because a quoted number such as "0.3" or "0,3" is an easy
    // mistake when a plan is edited by hand.
    if (value.isString())
        return PlanFile::tr("%1 ist der Text %2, keine Zahl. Zahlen stehen in einem Plan ohne Anführungszeichen "
                            "und mit Dezimalpunkt, etwa 0.3.")
            .arg(shown(path), shown(value.toString()));
    // Also catches null, true, false, arrays and objects.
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
    // Multiplying by ten can miss the whole number by a rounding error, so the product is rounded
    // first and the result checked against the value afterwards. In tenths, 12.3 gives 123, and
    // 123 / 10 is 12.3 again. 12.34 also gives 123, but 12.3 is not 12.34, so it is refused.
    const double steps = std::nearbyint(scaled);
    // Must come before the cast, which is undefined for values outside the range. A value so large
    // that the multiplication overflows to infinity fails here too.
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

// Used for plans from a file and, through planProblem, for plans in memory. All limits are
// inclusive, and min may equal max.
QString sliderProblem(const QString& key, const SliderInput& input, Steps unit)
{
    // Checked first, because with swapped limits no value can lie within them and the second
    // message would blame the value.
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
    // Exactly these three keys are allowed, so each lookup below finds a value.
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
    // Possible only now that all three fields are read, as the limits are compared with each other
    // and with the value.
    const QString problem = sliderProblem(key, input, unit);
    if (!problem.isEmpty())
        return problem;
    return input;
}

// Searches through calculatorKey, so the names accepted here are those writePlan writes. The match
// is exact, including case.
std::optional<Calculator> calculatorFromKey(const QString& key)
{
    for (Calculator c : {Calculator::Passive, Calculator::Active})
        if (calculatorKey(c) == key)
            return c;
    return std::nullopt;
}

std::variant<Plan, QString> readObject(const QJsonObject& root)
{
    // Format and version are checked before the set of keys, so a foreign file or a plan of an
    // unsupported version is named as such and not by some key it has or lacks.
    if (root.value(QStringLiteral("format")) != QJsonValue(kFormat))
        return PlanFile::tr("Die Datei ist keine Mixolant-Plandatei: der Schlüssel „format“ mit dem Wert "
                            "„%1“ fehlt.")
            .arg(kFormat);
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble())
        return PlanFile::tr("Der Plan nennt keine Versionsnummer.");
    // Version 1 had no dosage-gas section; such a plan opens with the section at its start values.
    const bool firstVersion = version.toDouble() == 1;
    // Compared as a double without truncation, so a version with a fraction is not taken for the
    // whole number below it.
    if (!firstVersion && version.toDouble() != kPlanVersion)
        return PlanFile::tr("Der Plan hat die Version %1; dieses Programm liest die Versionen 1 bis %2.")
            .arg(shownNumber(version.toDouble()))
            .arg(kPlanVersion);
    const QString rootKeys = keyProblem(
        root,
        {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("calculator"), QStringLiteral("inputs")},
        QString());
    if (!rootKeys.isEmpty())
        return rootKeys;

    const QJsonValue calculatorValue = root.value(QStringLiteral("calculator"));
    const std::optional<Calculator> calculator = calculatorFromKey(calculatorValue.toString());
    if (!calculatorValue.isString() || !calculator)
        return PlanFile::tr("„calculator“ muss „passive“ oder „active“ sein.");
    const QJsonValue inputsValue = root.value(QStringLiteral("inputs"));
    if (!inputsValue.isObject())
        return PlanFile::tr("„inputs“ muss ein Objekt sein.");
    const QJsonObject inputs = inputsValue.toObject();

    // The calculator has to be known by now, since it determines which inputs are expected.
    const PlanKeys& keys = planKeys(*calculator);
    QStringList numberKeys = keys.numbers;
    // A version 1 file must not hold these keys: no longer expected, they are reported as unknown
    // if present.
    if (firstVersion)
        for (const SupplyInputRow& row : supplyInputRows())
            numberKeys.removeOne(QLatin1String(row.key));
    QStringList expected = numberKeys;
    for (const auto& slider : keys.sliders)
        expected << slider.first;
    const QString inputKeys = keyProblem(inputs, expected, QStringLiteral("inputs"));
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
    // Beyond being finite, these numbers are not checked against a range here.
    for (const QString& key : numberKeys) {
        const auto number = numberAt(inputs.value(key), QStringLiteral("inputs.") + key);
        if (const QString* problem = std::get_if<QString>(&number))
            return *problem;
        plan.numbers.insert(key, std::get<double>(number));
    }
    // Completes the plan to the full set of keys, which planProblem demands whatever version the
    // plan came from.
    if (firstVersion)
        for (const SupplyInputRow& row : supplyInputRows())
            plan.numbers.insert(QLatin1String(row.key), row.start);
    return plan;
}

} // namespace

bool operator==(const SliderInput& a, const SliderInput& b)
{
    return a.value == b.value && a.min == b.min && a.max == b.max;
}

// Numbers are compared by value, so 0.0 equals -0.0 here, unlike in sameModel.
bool operator==(const Plan& a, const Plan& b)
{
    return a.calculator == b.calculator && a.sliders == b.sliders && a.numbers == b.numbers;
}

namespace {

// The order of appending is the order in which writePlan puts the inputs into the file: sliders,
// lists, then the dosage-gas section.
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
    // Both are built once, on the first call, and live until the program ends, so callers may keep
    // the reference.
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
    // Comes first, so that an oversized input is never parsed.
    if (bytes.size() > kMaxPlanBytes)
        return PlanFile::tr("Die Datei ist mit mehr als %1 Bytes zu groß für einen Plan.").arg(kMaxPlanBytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return PlanFile::tr("Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(error.offset);
    if (!document.isObject())
        return PlanFile::tr("Die Datei enthält kein JSON-Objekt.");
    // Works on the bytes because the parsed document no longer shows the repetition. It relies on
    // the syntax check above, as repeatedKey does not validate.
    if (const std::optional<QString> key = repeatedKey(bytes))
        return PlanFile::tr("Die Datei enthält den Schlüssel %1 mehrmals.").arg(shown(*key));
    return readObject(document.object());
}

// Returns an empty text on success. On a problem target stays untouched, so a failed read does not
// cost the caller the plan already held.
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
    // With the counts equal and each expected key found below, there can be no extra key either,
    // so the loops need not look for one.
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
        // JSON has no notation for infinity or NaN, so a plan holding one could not be read back
        // once written.
        if (!std::isfinite(plan.numbers.value(key)))
            return PlanFile::tr("%1 ist keine Zahl.").arg(shown(QStringLiteral("inputs.") + key));
    }
    return {};
}

// Expects a plan that holds each input of its calculator, which planProblem can tell beforehand.
// Always writes the current version, even for a plan read from version 1.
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
    // The input lines go in with the last arg call, so nothing in them can be taken for a place
    // marker by a later one.
    const QString text = QStringLiteral("{\n"
                                        "  \"format\": \"%1\",\n"
                                        "  \"version\": %2,\n"
                                        "  \"calculator\": \"%3\",\n"
                                        "  \"inputs\": {\n%4\n"
                                        "  }\n"
                                        "}\n")
                             .arg(kFormat)
                             .arg(kPlanVersion)
                             .arg(calculatorKey(plan.calculator), lines.join(QStringLiteral(",\n")));
    return text.toUtf8();
}

// Gives the fewest digits that still read back as the same double, so writing and reading a plan
// does not change its numbers.
QString shortestNumberText(double value, QChar separator)
{
    // Plain digits where they stay short (0.0001 rather than 1e-04), otherwise the exponent form;
    // either way the "C" notation, whatever the locale.
    const double magnitude = std::fabs(value);
    // Zero needs its own case, as it lies below the lower bound. 1e21 and 1e-7 fall outside and
    // become "1e+21" and "1e-07". Within the bounds the plain form stays well below the 64
    // characters of the buffer.
    const bool plain = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e21);
    char text[64];
    const auto end = plain ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr
                           : std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars writes no terminating null, so the length comes from the end pointer.
    QString result = QString::fromLatin1(text, end - text);
    return result.replace(QLatin1Char('.'), separator);
}

} // namespace core
