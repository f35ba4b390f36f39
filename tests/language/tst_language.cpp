#include "active/activewindow.h"
#include "core/numbertext.h"
#include "forms/controls.h"
#include "passive/passivewindow.h"
#include "shell/commandline.h"
#include "shell/language.h"
#include "support/tsfile.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A text is German when it has an umlaut or ß, or a word that some German text of the program has
// and no English translation has. Built from the checked-in translation, so that it knows every
// text the program can show, including texts added later.
class GermanDetector {
public:
    GermanDetector()
    {
        QSet<QString> english;
        for (const TsMessage& m : readTsFile(QStringLiteral(TS_FILE))) {
            m_germanWords.unite(wordsOf(m.source));
            english.unite(wordsOf(m.translation));
        }
        m_germanWords.subtract(english);
        for (auto it = m_germanWords.begin(); it != m_germanWords.end();)
            it = it->size() < 2 ? m_germanWords.erase(it) : std::next(it);
    }

    bool isGerman(const QString& text) const
    {
        static const QRegularExpression umlauts(QStringLiteral("[äöüÄÖÜß]"));
        return text.contains(umlauts) || wordsOf(text).intersects(m_germanWords);
    }

private:
    QSet<QString> m_germanWords;
};

// One line of the text walk: <step> TAB <widget path> TAB <property> TAB <text>.
struct Shown {
    QString step, path, property, text;
};

// Runs the text walk as the program would start under these settings and arguments.
std::vector<Shown> walkTexts(const QStringList& environment, const QStringList& arguments, bool untranslated = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys())
        if (key == QLatin1String("LANG") || key == QLatin1String("LANGUAGE") || key.startsWith(QLatin1String("LC_")))
            env.remove(key);
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QString program = QStringLiteral(TEXTWALK);
    QStringList walkArguments = (untranslated ? QStringList{"--untranslated"} : QStringList{}) + arguments;
    if (const QString emulator = QStringLiteral(TEXTWALK_EMULATOR); !emulator.isEmpty()) {
        walkArguments.prepend(program);
        program = emulator;
    }
    QProcess walk;
    walk.setProcessEnvironment(env);
    walk.start(program, walkArguments);
    std::vector<Shown> shown;
    if (!walk.waitForFinished(120000) || walk.exitStatus() != QProcess::NormalExit || walk.exitCode() != 0) {
        qWarning("text walk failed: %s", walk.readAllStandardError().constData());
        return shown;
    }
    for (const QString& line : QString::fromUtf8(walk.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() == 4)
            shown.push_back({parts[0], parts[1], parts[2], parts[3]});
    }
    return shown;
}

QStringList linesOf(const std::vector<Shown>& shown, const std::function<bool(const Shown&)>& which)
{
    QStringList lines;
    for (const Shown& s : shown)
        if (which(s))
            lines << QStringList{s.step, s.path, s.property, s.text}.join(QLatin1String(" | "));
    return lines;
}

// Qt's own texts: an edit box's context menu, and the standard buttons of a dialog (the manual's "Close").
bool isQtOwn(const Shown& s)
{
    return s.step == QLatin1String("context menu") || s.path.contains(QLatin1String("QDialogButtonBox/"));
}

// Where a control draws: a label its text without the blanks around it (it is as wide as its
// caption, blanks included), any other control its whole frame.
QRect inkOf(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label)
        return control->geometry();
    const QString text = label->text();
    const QString trimmed = text.trimmed();
    const qsizetype start = text.indexOf(trimmed);
    const QFontMetrics metrics(label->font());
    const int left = metrics.horizontalAdvance(text.left(start));
    const int right = metrics.horizontalAdvance(text.left(start + trimmed.size()));
    return QRect(control->x() + left, control->y(), right - left, control->height());
}

// The controls of a window that draw something: not the frames drawn behind them, not a label
// without text.
std::vector<const QWidget*> drawingControls(const QWidget& window)
{
    std::vector<const QWidget*> controls;
    for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<const QLabel*>(w);
        if (w->isWindow() || !w->isVisible() || qobject_cast<const forms::Bevel*>(w)
            || (label && label->text().trimmed().isEmpty()))
            continue;
        controls.push_back(w);
    }
    return controls;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageFromTheUsersSettings_data();
    void languageFromTheUsersSettings();
    void commandLine_data();
    void commandLine();
    void startUp_data();
    void startUp();
    void englishFitsTheLayout_data();
    void englishFitsTheLayout();
};

void TestLanguage::languageFromTheUsersSettings_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    // clang-format off
    QTest::newRow("English (US)") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
    QTest::newRow("English (UK) before German") << QStringList{"en-GB", "en-Latn-GB", "de", "de-Latn-DE", "de-DE"} << "en";
    QTest::newRow("French, then English") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US"} << "en";
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("Swiss German before English") << QStringList{"de-CH", "en-US"} << "de";
    QTest::newRow("French only") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << "de";
    QTest::newRow("C and POSIX") << QStringList{"C"} << "de";
    QTest::newRow("nothing") << QStringList{} << "de";
    // clang-format on
}

void TestLanguage::languageFromTheUsersSettings()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(shell::languageFor(uiLanguages), *shell::languageNamed(language));
}

void TestLanguage::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language"); // "" when the command line names none
    QTest::addColumn<QString>("error");    // as written, without a translator
    QTest::addColumn<bool>("help");
    QTest::addColumn<QStringList>("positional");
    // clang-format off
    QTest::newRow("nothing") << QStringList{} << "" << "" << false << QStringList{};
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << "en" << "" << false << QStringList{};
    QTest::newRow("--lang=de") << QStringList{"--lang=de"} << "de" << "" << false << QStringList{};
    QTest::newRow("a file beside --lang") << QStringList{"plan.mixolant", "--lang", "en"} << "en" << "" << false
                                           << QStringList{"plan.mixolant"};
    QTest::newRow("--help") << QStringList{"--help"} << "" << "" << true << QStringList{};
    QTest::newRow("--help-all") << QStringList{"--help-all"} << "" << "" << true << QStringList{};
    QTest::newRow("two plans") << QStringList{"a.mixolant", "b.mixolant"} << ""
                               << "Es lässt sich nur ein Plan auf einmal öffnen; angegeben sind 2 Dateien." << false
                               << QStringList{};
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << "" << "Unbekannte Sprache 'fr': erwartet wird de oder en."
                                       << false << QStringList{};
    QTest::newRow("language in capitals") << QStringList{"--lang", "EN"} << "" << "Unbekannte Sprache 'EN': erwartet wird de oder en."
                                           << false << QStringList{};
    QTest::newRow("--lang without a value") << QStringList{"--lang"} << "" << "Missing value after '--lang'." << false
                                             << QStringList{};
    QTest::newRow("unknown option") << QStringList{"--language", "en"} << "" << "Unknown option 'language'." << false
                                     << QStringList{};
    // The language counts for the command line's own messages too.
    QTest::newRow("unknown option beside --lang en") << QStringList{"--lang", "en", "--version"} << "en"
                                                     << "Unknown option 'version'." << false << QStringList{};
    // clang-format on
}

void TestLanguage::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, error);
    QFETCH(bool, help);
    QFETCH(QStringList, positional);
    const shell::CommandLine commandLine(QStringList{"mixolant"} + arguments);
    QCOMPARE(commandLine.language(), shell::languageNamed(language));
    QCOMPARE(commandLine.failed(), !error.isEmpty());
    QCOMPARE(commandLine.errorText(), error);
    QCOMPARE(commandLine.helpRequested(), help);
    if (!commandLine.failed())
        QCOMPARE(commandLine.positionalArguments(), positional);
}

void TestLanguage::startUp_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("separator");
    // clang-format off
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << QStringList{} << "en" << ".";
    QTest::newRow("--lang en under C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringList{"--lang", "en"} << "en" << ".";
    QTest::newRow("--lang en under German") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--lang", "en"} << "en" << ",";
    QTest::newRow("English, LC_NUMERIC German") << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"} << QStringList{}
                                                << "en" << ",";
    QTest::newRow("LC_MESSAGES English, LANG German") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}
                                                      << QStringList{} << "en" << ",";
    QTest::newRow("LANGUAGE French, then English") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:en"} << QStringList{}
                                                   << "en" << ",";
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringList{} << "de" << ".";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << QStringList{} << "de" << ".";
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << QStringList{} << "de" << ".";
    QTest::newRow("nothing set") << QStringList{} << QStringList{} << "de" << ".";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{} << "de" << ",";
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{} << "de" << ",";
    QTest::newRow("--lang de under English") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--lang", "de"} << "de" << ".";
    QTest::newRow("LANGUAGE German before English") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de:en"} << QStringList{}
                                                    << "de" << ".";
    QTest::newRow("LC_ALL German over LANG English") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"}
                                                     << QStringList{} << "de" << ",";
    // clang-format on
}

// Every text of every window, chart, menu, error box, plan sheet, the about box, the manual and the
// edit boxes' context menu, as the program shows them when it starts under these settings: English without a German
// word, or German exactly as written, with Qt's own texts in German too; numbers with the numeric locale's separator.
void TestLanguage::startUp()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, separator);
    static const GermanDetector detector;

    const std::vector<Shown> shown = walkTexts(environment, arguments);
    QVERIFY(!shown.empty());
    const auto has = [&](const QString& step, const QString& path, const QString& text) {
        return std::any_of(shown.begin(), shown.end(), [&](const Shown& s) {
            return s.step == step && s.path == path && s.property == QLatin1String("text") && s.text == text;
        });
    };
    const auto in = [](const QString& part) { return [part](const Shown& s) { return s.path.contains(part); }; };
    // The walk saw both calculators, both charts, both menu bars, the error boxes, both plan sheets,
    // the about box and the manual.
    for (const char* part : {"Form2/ClientArea/Label1", "Form1/ClientArea/Label1", "Form2/PassiveChart/",
                             "Form1/ActiveChart/", "ErrorBox/", "Form2/MenuBar/", "Form1/MenuBar/", "PassiveSheet",
                             "ActiveSheet", "Form1/AboutBox/", "Form2/Manual/ManualText", "Form2/DivePlan/",
                             "Form1/DivePlan/"})
        QVERIFY2(!linesOf(shown, in(QString::fromLatin1(part))).isEmpty(), part);
    // A plan file that cannot be opened, and a sheet that cannot be made, say why in an error box.
    for (const char* step :
         {"a missing plan", "not a plan", "PDF of a failed computation", "a typed value between whole steps",
          "a typed value between tenths", "a typed value beyond the bounds"})
        QVERIFY2(
            !linesOf(shown, [&](const Shown& s) { return s.step == step && s.path.contains("ErrorBox"); }).isEmpty(),
            step);
    QVERIFY2(!linesOf(shown, [](const Shown& s) { return isQtOwn(s); }).isEmpty(), "no context menu");

    // Numbers follow the numeric locale whatever the language: shown and read with its separator.
    QVERIFY(has("start", "Form2/ClientArea/overmi_l", "0" + separator + "2"));
    QVERIFY(has("a decimal", "Form2/ClientArea/Label24", "0" + separator + "5"));
    QVERIFY(has("a decimal", "Form2/ClientArea/overmi_h", "0" + separator + "5"));
    QVERIFY2(
        !linesOf(shown, [](const Shown& s) { return s.step == "the other separator" && s.path.contains("ErrorBox"); })
             .isEmpty(),
        "a number with the other separator is refused");
    // The walk reached every state that a result's description tells apart, and heard what a screen
    // reader hears beyond the properties: a result label's name with its value, a slider's value.
    QVERIFY(has("a rich dosage gas", "Form2/ClientArea/Label18", "0" + separator + "29")); // not below 0.16 bar
    QVERIFY(has("a rich dosage gas", "Form2/ClientArea/Label21", "1" + separator + "8"));  // above 1.6 bar
    QVERIFY(has("a negative dosage", "Form1/ClientArea/Edit13", "-12" + separator + "4"));
    QVERIFY(has("no pressure", "Form1/ClientArea/Edit13", "0" + separator + "3"));
    QVERIFY(has("no pressure", "Form1/ClientArea/Edit14", "-100" + separator + "0"));
    QVERIFY(has("an impossible dosage gas", "Form1/ClientArea/Edit14", "145" + separator + "8"));
    const auto heard = [&](const QString& path, const QString& property, const QString& ending) {
        return std::any_of(shown.begin(), shown.end(), [&](const Shown& s) {
            return s.step == QLatin1String("start") && s.path == path && s.property == property
                   && s.text.endsWith(ending);
        });
    };
    QVERIFY(heard("Form2/ClientArea/Label18", "heardName", ": 0" + separator + "15"));
    QVERIFY(heard("Form1/ClientArea/pomin", "heardValue", "0" + separator + "2 bar"));

    // The plan sheet has room for every text, in either language.
    const QStringList clipped = linesOf(shown, in(QStringLiteral("Sheet/clipped")));
    QVERIFY2(clipped.isEmpty(), qPrintable("cut off on the plan sheet:\n" + clipped.join(QLatin1Char('\n'))));

    const QStringList german = linesOf(shown, [&](const Shown& s) { return detector.isGerman(s.text); });
    if (language == QLatin1String("en")) {
        QVERIFY2(german.isEmpty(), qPrintable("still German:\n" + german.join(QLatin1Char('\n'))));
        return;
    }
    // German: the program's texts exactly as written, Qt's own texts in German.
    const std::vector<Shown> written = walkTexts(environment, arguments, true);
    const auto own = [](const Shown& s) { return !isQtOwn(s); };
    const QStringList shownOwn = linesOf(shown, own), writtenOwn = linesOf(written, own);
    if (shownOwn != writtenOwn) {
        const QSet<QString> a(shownOwn.begin(), shownOwn.end()), b(writtenOwn.begin(), writtenOwn.end());
        QFAIL(qPrintable("shown but not written:\n" + QStringList((a - b).values()).join(QLatin1Char('\n'))
                         + "\nwritten but not shown:\n" + QStringList((b - a).values()).join(QLatin1Char('\n'))));
    }
    QVERIFY(german.size() >= 30); // the detector knows the program's German texts
    // The first entry of an edit box's context menu: "&Rückgängig\tStrg+Z", not "&Undo\tCtrl+Z".
    QVERIFY(std::any_of(shown.begin(), shown.end(), [](const Shown& s) {
        return isQtOwn(s) && s.property == QLatin1String("text") && s.text.startsWith(QStringLiteral("&Rückgängig"));
    }));
    // The manual's button: "Schließen", not "Close".
    QVERIFY(has("manual", "Form2/Manual/QDialogButtonBox/QPushButton", QStringLiteral("Schließen")));
}

void TestLanguage::englishFitsTheLayout_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::newRow("passive") << "passive";
    QTest::newRow("active") << "active";
}

// The windows are laid out in pixels for the German texts. In English no two controls overlap that
// do not overlap in German, nothing reaches past the window's edge, and every button's caption fits.
void TestLanguage::englishFitsTheLayout()
{
    QFETCH(QString, calculator);
    core::setDecimalSeparator(QLatin1Char('.'));
    const auto open = [&] {
        std::unique_ptr<QWidget> window;
        if (calculator == QLatin1String("passive"))
            window = std::make_unique<PassiveWindow>();
        else
            window = std::make_unique<ActiveWindow>();
        window->show();
        return window;
    };
    // The controls stand in the window's client area, below its menu bar.
    const auto area = [](const QWidget& window) -> const QWidget& {
        const auto* client = window.findChild<QWidget*>(QStringLiteral("ClientArea"));
        return client ? *client : window;
    };
    const auto overlaps = [](const QWidget& window) {
        QSet<QString> pairs;
        const std::vector<const QWidget*> controls = drawingControls(window);
        for (const QWidget* a : controls)
            for (const QWidget* b : controls)
                if (a->objectName() < b->objectName() && inkOf(a).intersects(inkOf(b)))
                    pairs.insert(a->objectName() + QLatin1Char('+') + b->objectName());
        return pairs;
    };
    // Which control's ink lies inside which frame, clear of its border (two pixels of a sunken box).
    const auto framed = [](const QWidget& window) {
        QSet<QString> inside;
        for (const QWidget* frame : window.findChildren<forms::Bevel*>(Qt::FindDirectChildrenOnly))
            for (const QWidget* control : drawingControls(window))
                if (frame->geometry().adjusted(2, 2, -2, -2).contains(inkOf(control)))
                    inside.insert(frame->objectName() + QLatin1Char('>') + control->objectName());
        return inside;
    };
    const std::unique_ptr<QWidget> german = open();
    const QSet<QString> germanOverlaps = overlaps(area(*german));
    const QSet<QString> germanFramed = framed(area(*german));
    QVERIFY(germanFramed.contains(QStringLiteral("Bevel1>Label31")) || calculator != QLatin1String("passive"));

    const shell::Translations english(shell::Language::English);
    QVERIFY(english.loaded());
    const std::unique_ptr<QWidget> window = open();
    QVERIFY(window->findChild<QLabel*>("Label1")->text() != german->findChild<QLabel*>("Label1")->text());
    QCOMPARE(overlaps(area(*window)) - germanOverlaps, QSet<QString>{});
    QCOMPARE(germanFramed - framed(area(*window)), QSet<QString>{});
    for (const QWidget* control : drawingControls(area(*window)))
        QVERIFY2(area(*window).rect().contains(inkOf(control)), qPrintable(control->objectName()));
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room.width(),
                 qPrintable(button->objectName()));
    }
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
