// Plays random user actions on both windows through the real widgets and checks, after every
// action, what a diver could read off the screen. Each row plays its own fixed seed, so that a run
// repeats; MIXOLANT_SOAK_SEED=random draws new seeds (make soak-random), a number repeats that seed.
// MIXOLANT_SOAK_ACTIONS sets a run's length.

#include "active/activewindow.h"
#include "core/errors.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/supplysection.h"
#include "passive/passivewindow.h"
#include "shell/program.h"
#include "support/windowdriver.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using core::ActiveScrModel;
using core::Extended;
using core::formatFixed;
using core::PassiveScrModel;

namespace {

// Falls back both when the variable is unset and when its text is no int. A plain 0 converts, so
// it is returned as 0 and not replaced by the fallback.
int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The seed a run plays: the row's own, or what MIXOLANT_SOAK_SEED asks for (a number, or "random"
// for a new one); none when it asks for something else.
std::optional<quint32> soakSeed(quint32 fixed)
{
    // qgetenv gives an empty array for an unset variable as well as for an empty one, so both play
    // the row's own seed.
    const QByteArray asked = qgetenv("MIXOLANT_SOAK_SEED");
    if (asked.isEmpty())
        return fixed;
    if (asked == "random")
        return QRandomGenerator::global()->generate();
    bool ok = false;
    // toUInt also fails on a number too large for 32 bits: 4294967296 gives no seed, and the test
    // then stops with a message instead of playing a wrapped value.
    const uint seed = asked.toUInt(&ok);
    return ok ? std::optional<quint32>(seed) : std::nullopt;
}

// A model input as its value label shows it: the slider position behind a "%.0f" or "%.1f" text.
std::optional<int> positionFromLabel(const QString& text, int scale)
{
    try {
        // With scale 10 the label "2.5" becomes 25, with scale 1 the label "37" stays 37. The
        // product is rounded before the cast, as int() would cut off a fraction.
        return int(static_cast<double>(core::roundToEven(core::parseDecimal(text) * scale)));
    } catch (const core::Error&) {
        return std::nullopt;
    }
}

// Holds one program and one random generator for a whole run. The caller alternates act() and
// check(): act() draws an action and sends it to a widget as key or mouse events or typed text,
// check() reads the widgets back, feeds the shown inputs to a fresh model and compares the
// results. check() is const and draws no random numbers, so what it does cannot shift the sequence
// of actions that a seed plays.
class Soak {
public:
    // The windows as the program makes them, without the menu bars: what the soak plays is the calculators.
    Soak(quint32 seed, QChar separator)
        : m_program({separator, false}), m_passive(&m_program.passive()), m_active(&m_program.active()), m_rng(seed),
          m_separator(separator)
    {
        m_passive->show();
        // Escaped because "." would otherwise match any character in the patterns of checkText(),
        // and a text such as "1x5" would pass as a number.
        m_sep = QRegularExpression::escape(QString(separator));
    }

    // Counts the boxes gathered since the soak was built. It is information for the closing line
    // of the run; check() does not look at it.
    int errorBoxes() const { return m_errors.texts().size(); }

    // Runs one random action and returns what it was, for the failure message.
    QString act()
    {
        // The limits below are cumulative, so a kind's share is the gap to the limit before it: 40
        // of 100 for slider keys, 30 for typing, 15 for lists, then 4, 4, 2, 2 and 3. A draw of
        // 72, for example, leads to listAction().
        const int kind = int(m_rng.bounded(100));
        if (kind < 40)
            return sliderKey();
        if (kind < 70)
            return typeBound();
        if (kind < 85)
            return listAction();
        if (kind < 89)
            return click(button(m_passive, "AktiveScr"));
        // Buttons of the active window are clicked only while it is visible. Otherwise this draw
        // becomes one more click on "AktiveScr" in the passive window.
        if (kind < 93)
            return m_active->isVisible() ? click(button(m_active, "Startwerte"))
                                         : click(button(m_passive, "AktiveScr"));
        // "nothing" is a full turn without an event: it enters the history and the screen is
        // checked again.
        if (kind < 95)
            return m_active->isVisible() ? click(button(m_active, "Beenden")) : QStringLiteral("nothing");
        // bounded(2) is drawn only if the active window is visible, so the number of draws depends
        // on the state of the windows. A seed still repeats, since that state follows from the
        // actions before.
        if (kind < 97) // the charts then follow every later change
            return m_active->isVisible() && m_rng.bounded(2) ? click(button(m_active, "Diagramm"))
                                                             : click(button(m_passive, "Diagramm"));
        return switchWindows();
    }

    // Every check of the screen; returns the first problem found, or an empty string.
    QString check() const
    {
        // Goes through the sliders of both windows, whether or not the active one is open. The
        // casts give both pointers one type, which the braced list needs.
        for (const forms::Form* form :
             {static_cast<const forms::Form*>(m_passive), static_cast<const forms::Form*>(m_active)})
            for (const auto* bar : form->findChildren<forms::TrackBar*>())
                if (!(bar->min() <= bar->position() && bar->position() <= bar->max()))
                    return QStringLiteral("slider %1 out of range").arg(bar->objectName());

        // The passive window comes first, so its problem is the one reported if both windows have
        // one. The active window's texts are read only once hasBeenActivated() is true; this is a
        // different question from isVisible(), which act() asks.
        if (QString p = checkPassive(); !p.isEmpty())
            return p;
        return m_active->hasBeenActivated() ? checkActive() : QString();
    }

private:
    // The list must not be empty, since at() needs a valid index. The callers start from the
    // passive window's own widgets for that reason. The index drawn refers to the order of
    // findChildren(), so adding or moving a widget changes what a fixed seed plays.
    template <class T>
    T* pickOne(const QList<T*>& items)
    {
        return items.at(int(m_rng.bounded(items.size())));
    }

    // Includes the active window's sliders only while it is open, so keys are not sent to a hidden
    // window.
    QList<forms::TrackBar*> liveSliders() const
    {
        QList<forms::TrackBar*> bars = m_passive->findChildren<forms::TrackBar*>();
        if (m_active->isVisible())
            bars += m_active->findChildren<forms::TrackBar*>();
        return bars;
    }

    QString sliderKey()
    {
        // The draw below uses a literal 8 for the length of this table; the two must change
        // together.
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        forms::TrackBar* bar = pickOne(liveSliders());
        const Qt::Key key = keys[m_rng.bounded(8)];
        // One to four presses of the same key, reported as a single action. The screen is checked
        // after the last press, not between them.
        const int times = 1 + int(m_rng.bounded(4));
        for (int i = 0; i < times; ++i)
            QTest::keyClick(bar, key);
        return QStringLiteral("%1 x key %2 on %3").arg(times).arg(key, 0, 16).arg(bar->objectName());
    }

    // Two draws in ten give a text from the fixed table, four a whole number, four a number with
    // two decimals. The text may therefore be out of range for a box or no number at all, which is
    // intended as input for both edits and lists.
    QString randomNumberText()
    {
        // Signs, separators and exponents on their own, numbers with spaces around them, values
        // too large for a double such as 1e400, very long and very small ones, and a digit outside
        // ASCII. The last is why the entry is read with fromUtf8().
        static const char* junk[] = {"",
                                     "-",
                                     "+",
                                     ".",
                                     ",",
                                     "e",
                                     "E5",
                                     "1e",
                                     "x",
                                     " ",
                                     " 7",
                                     "7 ",
                                     "$1F",
                                     "0x10",
                                     "1e400",
                                     "9e9",
                                     "-0",
                                     "-0.0",
                                     "123456789012345678901234567890",
                                     "0.00000000000000000001",
                                     "1,5",
                                     "1.5",
                                     "abc",
                                     "٣"};
        const int kind = int(m_rng.bounded(10));
        if (kind < 2)
            return QString::fromUtf8(junk[m_rng.bounded(int(std::size(junk)))]);
        // The upper bound is exclusive, so this gives -20 to 89.
        if (kind < 6)
            return QString::number(int(m_rng.bounded(-20, 90)));
        // The value drawn is divided by 100: 155 gives 1.55, and the range is -0.10 to 3.99. In
        // one case of five the text has a point whatever the run's separator is, so the comma run
        // also meets numbers written with a point.
        const int tenths = int(m_rng.bounded(-10, 400));
        return core::formatFixed(Extended(tenths) / 100, 2, m_rng.bounded(5) == 0 ? QLatin1Char('.') : m_separator);
    }

    // Edit13 and Edit14 are left out because checkActive() compares them with the model's results;
    // text typed there would be reported as a wrong result.
    QString typeBound()
    {
        QList<forms::Edit*> boxes = m_passive->findChildren<forms::Edit*>();
        if (m_active->isVisible())
            for (forms::Edit* e : m_active->findChildren<forms::Edit*>())
                if (e != edit(m_active, "Edit13")
                    && e != edit(m_active, "Edit14")) // result fields: typing there is not an input
                    boxes << e;
        forms::Edit* box = pickOne(boxes);
        const QString text = randomNumberText();
        typeInto(box, text);
        return QStringLiteral("typed '%1' into %2").arg(text, box->objectName());
    }

    QString listAction()
    {
        // The passive window's own lists, and the dosage-gas section's of every window open.
        QList<forms::ComboBox*> lists = m_passive->findChildren<forms::ComboBox*>();
        if (m_active->isVisible())
            lists += m_active->findChildren<forms::ComboBox*>();
        forms::ComboBox* combo = pickOne(lists);
        // Two times in three an entry of the list is picked, otherwise free text is typed. Picking
        // needs a list with at least one entry, typing needs an editable one, as lineEdit() is
        // null for others.
        if (m_rng.bounded(3)) {
            const QString entry = combo->itemText(int(m_rng.bounded(combo->count())));
            pick(combo, entry);
            return QStringLiteral("picked '%1' in %2").arg(entry, combo->objectName());
        }
        const QString text = randomNumberText();
        typeInto(combo->lineEdit(), text);
        return QStringLiteral("typed '%1' into %2").arg(text, combo->objectName());
    }

    // The caller sees to it that the button's window is open: act() asks isVisible() before it
    // passes a button of the active window.
    QString click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("clicked %1").arg(button->objectName());
    }

    QString switchWindows()
    {
        // The random draw stands before isVisible() here, so it is used up whether or not the
        // active window is open.
        forms::Form* target =
            (m_rng.bounded(2) && m_active->isVisible()) ? static_cast<forms::Form*>(m_active) : m_passive;
        target->activateWindow();
        // Lets the pending activation events run before act() returns, so that the check that
        // follows reads the windows after the switch and not in the middle of it.
        QApplication::processEvents();
        return QStringLiteral("switched to %1").arg(target->objectName());
    }

    // Returns an empty string for a text that passes. A capital S in the pattern stands for the
    // decimal separator: with a comma, "-?\d+S\d" is matched as "-?\d+,\d". Each S is replaced, so
    // a pattern cannot use one for anything else.
    QString checkText(const QString& name, const QString& text, const QString& pattern) const
    {
        static const QRegularExpression forbidden(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
        if (text.contains(forbidden))
            return QStringLiteral("%1 shows '%2'").arg(name, text);
        if (QRegularExpression(QStringLiteral("^-0+(%10+)?$").arg(m_sep)).match(text).hasMatch())
            return QStringLiteral("%1 shows a negative zero '%2'").arg(name, text);
        // The group is needed for patterns with alternatives. Without it, in "Err|\d+S\d" the ^
        // would belong to "Err" alone and the $ to the number alone, and longer texts would pass.
        if (!QRegularExpression(QStringLiteral("^(?:%1)$").arg(QString(pattern).replace("S", m_sep)))
                 .match(text)
                 .hasMatch())
            return QStringLiteral("%1 shows '%2', not of the form %3").arg(name, text, pattern);
        return {};
    }

    // Works in stages, each relying on the one before: the form of the texts, then the inputs read
    // back from them, then a fresh model whose results must equal the shown ones, then the
    // colours, and last the dosage-gas section.
    QString checkPassive() const
    {
        const PassiveWindow* f = m_passive;
        // The first six labels show inputs and must be numbers. The last six show results, which
        // may also read "Err".
        const QList<std::tuple<const QLabel*, const char*>> formats = {
            {label(f, "Label4"), "-?\\d+"},           {label(f, "Label7"), "-?\\d+"},
            {label(f, "Label11"), "-?\\d+(S\\d)?"},   {label(f, "Label14"), "-?\\d+"},
            {label(f, "Label24"), "-?\\d+S\\d"},      {label(f, "Label27"), "-?\\d+S\\d"},
            {label(f, "Label39"), "Err|\\d+S\\d"},    {label(f, "Label42"), "Err|\\d+S\\d"},
            {label(f, "Label33"), "Err|\\d+S\\d"},    {label(f, "Label36"), "Err|\\d+S\\d"},
            {label(f, "Label18"), "Err|\\d+S\\d\\d"}, {label(f, "Label21"), "Err|\\d+S\\d"}};
        for (const auto& [label, pattern] : formats)
            if (QString p = checkText(label->objectName(), label->text(), QString::fromLatin1(pattern)); !p.isEmpty())
                return p;

        // The results must be those of the inputs on screen, whenever those convert and compute.
        const auto tmin = positionFromLabel(label(f, "Label4")->text(), 1),
                   tmax = positionFromLabel(label(f, "Label7")->text(), 1);
        // These optionals are dereferenced below without a test. That relies on the loop above,
        // which has already returned for an input label that does not consist of digits with an
        // optional sign and decimal.
        const auto k = positionFromLabel(label(f, "Label11")->text(), 1),
                   dump = positionFromLabel(label(f, "Label14")->text(), 1);
        const auto vo2min = positionFromLabel(label(f, "Label24")->text(), 10),
                   vo2max = positionFromLabel(label(f, "Label27")->text(), 10);
        PassiveScrModel m;
        core::SupplyInputs supply;
        try {
            m.tmin = *tmin;
            m.tmax = *tmax;
            m.kquot = *k;
            // The label shows the divisor, the model takes its reciprocal: a label of 8 becomes
            // 0.125.
            m.dumpratio = core::storeDouble(core::checkedQuotient(1, *dump));
            // A label of "2.5" was read as position 25 and becomes 2.5 again here, divided as
            // Extended and only then stored as a double.
            m.vo2min = core::storeDouble(Extended(*vo2min) / 10);
            m.vo2max = core::storeDouble(Extended(*vo2max) / 10);
            m.pamb = core::storeDouble(core::parseDecimal(list(f, "pamb_box")->text()));
            m.fo2dosi =
                core::storeDouble(core::parseDecimal(list(f, "fo2dosi_box")->text()) * core::decimalConstant(1, 2));
            // Read inside the same try, so a list of the section that holds no number also ends
            // the comparison of the passive results. The form of the labels has been checked by
            // then.
            supply = supplyInputs(f);
            Recompute(m);
        } catch (const core::Error&) {
            return {}; // the last recompute cannot have run to its end with these inputs
        }
        // Zero counts as "Err" for these four results. For the two pO2 labels below zero is still
        // a number, and only a negative value reads "Err".
        const auto positive = [](double v) { return v > 0 ? formatFixed(v, 1) : QStringLiteral("Err"); };
        const QList<std::tuple<const forms::Label*, QString>> expected = {
            {label(f, "Label39"), positive(m.fio2min)},
            {label(f, "Label42"), positive(m.fio2max)},
            {label(f, "Label33"), positive(m.doseffmin)},
            {label(f, "Label36"), positive(m.doseffmax)},
            {label(f, "Label18"), m.pio2min >= 0 ? formatFixed(m.pio2min, 2) : QStringLiteral("Err")},
            {label(f, "Label21"), m.pio2max >= 0 ? formatFixed(m.pio2max, 1) : QStringLiteral("Err")}};
        for (const auto& [label, text] : expected)
            if (label->text() != text)
                return QStringLiteral("%1 shows '%2', the inputs on screen give '%3'")
                    .arg(label->objectName(), label->text(), text);
        // A pO2 is red outside 0.16 to 1.6 bar (before rounding) and when it reads "Err".
        const auto unsafe = [](double po2) { return po2 < 0 || !core::isPo2Safe(po2); };
        if ((label(f, "Label18")->color() == forms::Label::Color::Red) != unsafe(m.pio2min))
            return QStringLiteral("Label18 has the wrong colour");
        // The colour follows the unrounded value, so text and colour can seem to disagree: 1.62 is
        // shown as "1.6" and must still be red.
        if ((label(f, "Label21")->color() == forms::Label::Color::Red) != unsafe(m.pio2max))
            return QStringLiteral("Label21 has the wrong colour");
        return checkSupply(f, core::supplySource(m), supply);
    }

    // The dosage-gas section's inputs as its lists show them; throws where a text is no number.
    static core::SupplyInputs supplyInputs(const forms::Form* f)
    {
        core::SupplyInputs inputs;
        // Each row pairs the name of a list with a pointer to the SupplyInputs member it fills, so
        // a row added to supplyInputRows() is read here without a change.
        for (const core::SupplyInputRow& row : core::supplyInputRows())
            inputs.*row.field = core::storeDouble(core::parseDecimal(list(f, row.list)->text()));
        return inputs;
    }

    // The section shows what a fresh computation of the inputs on screen gives, Z included (no cache).
    static QString checkSupply(const forms::Form* f, const core::SupplySource& source, const core::SupplyInputs& inputs)
    {
        const core::SupplyView view =
            core::supplyView(core::usableGas(inputs.cylinder(), source.dosage.oxygenFraction), source, inputs.diveTime);
        // The list holds pointers into view, which therefore has to stay alive until the loop is
        // done.
        const QList<std::tuple<const char*, const core::SupplyResultView*>> results = {{"gas_usable", &view.usable},
                                                                                       {"gas_minutes", &view.minutes},
                                                                                       {"gas_needed", &view.needed},
                                                                                       {"cns_value", &view.cns},
                                                                                       {"otu_value", &view.otu}};
        for (const auto& [name, expected] : results) {
            const forms::Label* shown = label(f, name);
            // Text and red are compared together, since a right number in the wrong colour would
            // mislead as well. The message adds "red" on either side so that the difference can be
            // seen.
            if (shown->text() != expected->text || (shown->color() == forms::Label::Color::Red) != expected->red)
                return QStringLiteral("%1 of %2 shows '%3'%4, the inputs on screen give '%5'%6")
                    .arg(QLatin1String(name), f->objectName(), shown->text(),
                         shown->color() == forms::Label::Color::Red ? QStringLiteral(" red") : QString(),
                         expected->text, expected->red ? QStringLiteral(" red") : QString());
        }
        return {};
    }

    QString checkActive() const
    {
        const ActiveWindow* f = m_active;
        // The text is stored beside the widget because labels and edits share only QWidget, which
        // has a name but no text().
        const QList<std::tuple<const QWidget*, QString, const char*>> formats = {
            {label(f, "Label11"), label(f, "Label11")->text(), "-?\\d+(S\\d)?"},
            {label(f, "Label12"), label(f, "Label12")->text(), "-?\\d+(S\\d)?"},
            {label(f, "Label13"), label(f, "Label13")->text(), "-?\\d+S\\d"},
            {label(f, "Label14"), label(f, "Label14")->text(), "-?\\d+S\\d"},
            {label(f, "Label15"), label(f, "Label15")->text(), "-?\\d+S\\d"},
            {label(f, "Label16"), label(f, "Label16")->text(), "-?\\d+S\\d"},
            {edit(f, "Edit13"), edit(f, "Edit13")->text(), "-?\\d+S\\d"},
            {edit(f, "Edit14"), edit(f, "Edit14")->text(), "-?\\d+S\\d"},
            {label(f, "Label18"), label(f, "Label18")->text(), "-?\\d+"},
            {label(f, "Label20"), label(f, "Label20")->text(), "-?\\d+"}};
        for (const auto& [widget, text, pattern] : formats)
            if (QString p = checkText(widget->objectName(), text, QString::fromLatin1(pattern)); !p.isEmpty())
                return p;

        // As in checkPassive(), the dereferences rely on the form check above. Labels 11 and 12
        // are read as whole numbers, 13 to 16 in tenths: "1.4" becomes 14 and then 1.4.
        ActiveScrModel m;
        m.tmin = *positionFromLabel(label(f, "Label11")->text(), 1);
        m.tmax = *positionFromLabel(label(f, "Label12")->text(), 1);
        m.vo2min = core::storeDouble(Extended(*positionFromLabel(label(f, "Label13")->text(), 10)) / 10);
        m.vo2max = core::storeDouble(Extended(*positionFromLabel(label(f, "Label14")->text(), 10)) / 10);
        m.po2min = core::storeDouble(Extended(*positionFromLabel(label(f, "Label15")->text(), 10)) / 10);
        m.po2max = core::storeDouble(Extended(*positionFromLabel(label(f, "Label16")->text(), 10)) / 10);
        core::SupplyInputs supply;
        try {
            supply = supplyInputs(f); // read before the model: a list text that is no number stops it
        } catch (const core::Error&) {
            return {};
        }
        Recompute(m); // the active model has no failing case
        // The model holds the oxygen share as a fraction and the field shows it in percent, so 0.4
        // must read 40.0 with the run's separator.
        const QList<std::tuple<QString, QString, QString>> expected = {
            {"Edit13", edit(f, "Edit13")->text(), formatFixed(m.dosierung, 1)},
            {"Edit14", edit(f, "Edit14")->text(), formatFixed(Extended(m.fo2dosi) * 100, 1)},
            {"Label18", label(f, "Label18")->text(), formatFixed(m.eadmin, 0)},
            {"Label20", label(f, "Label20")->text(), formatFixed(m.eadmax, 0)}};
        for (const auto& [name, shown, text] : expected)
            if (shown != text)
                return QStringLiteral("%1 shows '%2', the inputs on screen give '%3'").arg(name, shown, text);
        return checkSupply(f, core::supplySource(m), supply);
    }

    // Members are built in this order and destroyed in reverse. The error box collector comes
    // first, so it exists while the program's windows are made and until they are gone; m_program
    // comes before the two pointers taken from it.
    ErrorBoxes m_errors;
    shell::Program m_program;
    PassiveWindow* m_passive;
    ActiveWindow* m_active;
    // The one source of chance in a run. An extra draw anywhere shifts all later actions of a
    // seed.
    QRandomGenerator m_rng;
    QChar m_separator;
    // The separator escaped for use in patterns; m_separator is the plain character for writing
    // numbers.
    QString m_sep;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomActions_data();
    void randomActions();
};

void TestSoak::randomActions_data()
{
    QTest::addColumn<QString>("separator");
    // Qt Test requires values of exactly the column's type, hence the quint32 casts in the rows.
    QTest::addColumn<quint32>("seed");
    // clang-format off
    QTest::newRow("point") << "." << quint32(1868037511);
    // The same kinds of action under a decimal comma, with a seed of its own. A seed set by number
    // replaces both rows' seeds, while "random" draws a separate one for each row.
    QTest::newRow("comma") << "," << quint32(402365997);
    // clang-format on
}

void TestSoak::randomActions()
{
    QFETCH(QString, separator);
    QFETCH(quint32, seed);
    const std::optional<quint32> played = soakSeed(seed);
    // Must stay ahead of the dereference: QVERIFY2 leaves the function when no seed could be read.
    QVERIFY2(played, "MIXOLANT_SOAK_SEED is neither a seed (a whole number from 0 to 4294967295) nor \"random\"");
    seed = *played;
    // 20000 gives 10000 actions for each row. The division drops a remainder, so 5 plays 2, and a
    // setting of 1 or less plays none.
    const int actions = envInt("MIXOLANT_SOAK_ACTIONS", 20000) / 2; // half under each separator
    // Said first, so that a run that crashes names its seed too; on stderr, since Qt Test stops
    // passing messages on after its first 2000 (the offscreen platform warns of every raise()).
    std::fprintf(stderr, "%s: seed %u (MIXOLANT_SOAK_SEED=%u repeats it)\n", QTest::currentDataTag(), seed, seed);
    std::fflush(stderr);
    Soak soak(seed, separator.at(0));
    QString history;
    for (int i = 0; i < actions; ++i) {
        const QString action = soak.act();
        // Keeps the last 2000 characters, not a number of actions, so the oldest entry in a
        // failure message may be cut in its middle.
        history = (history + QLatin1Char('\n') + action).right(2000);
        const QString problem = soak.check();
        // The first problem ends the row, as later ones could be mere consequences. The action
        // number counts from 0. Problem and history are put in by one arg() call, so a percent
        // sign followed by a digit in either is not taken for a place marker.
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 (MIXOLANT_SOAK_SEED=%1), action %2: %3\nlast actions:%4")
                                .arg(seed)
                                .arg(i)
                                .arg(problem, history)));
    }
    qInfo("seed %u: %d actions, %d error boxes closed", seed, actions, soak.errorBoxes());
}

// Supplies main() with the QApplication that must exist before Soak creates its windows.
QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
