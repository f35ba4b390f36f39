/*
 * Checks that the core's own text lookup and placeholder filling, which work without Qt, give what
 * Qt gives. One test asks both sides for each entry of the translation file with the same context,
 * source and comment; the others pin down unknown texts and substitute(). The chosen language is
 * state shared by the whole process: shell::Translations sets it for the core as well, so a test
 * that switches to English has to leave German behind for the tests after it.
 */
#include "core/texts.h"
#include "shell/language.h"
#include "support/tsfile.h"

#include <QCoreApplication>
#include <QTest>

#include <string>

namespace {

std::string translatedByCore(const TsMessage& m)
{
    const QByteArray context = m.context.toUtf8();
    const QByteArray source = m.source.toUtf8();
    const QByteArray comment = m.comment.toUtf8();
    // A message without a comment passes a null pointer, not an empty string, and translatedByQt()
    // does the same, so both lookups get the same question.
    return core::translate(context.constData(), source.constData(),
                           m.comment.isEmpty() ? nullptr : comment.constData());
}

QString translatedByQt(const TsMessage& m)
{
    const QByteArray context = m.context.toUtf8();
    const QByteArray source = m.source.toUtf8();
    const QByteArray comment = m.comment.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData(),
                                       m.comment.isEmpty() ? nullptr : comment.constData());
}

} // namespace

// The core's texts without Qt (the table the build generates from the translation) against what Qt
// shows from the same file.
class TestCoreTexts : public QObject {
    Q_OBJECT
private slots:
    void everyTextAsQtShowsIt_data();
    void everyTextAsQtShowsIt();
    void unknownTextStaysGerman();
    void substitute_data();
    void substitute();
};

void TestCoreTexts::everyTextAsQtShowsIt_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

// Every entry of translations/mixolant_en.ts reads the same through core::translate as through the
// catalogue the windows load, in both languages; Translations chooses the core's language too.
void TestCoreTexts::everyTextAsQtShowsIt()
{
    QFETCH(bool, english);
    const shell::Language language = english ? shell::Language::English : shell::Language::German;
    const std::vector<TsMessage> messages = readTsFile(QStringLiteral(TS_FILE));
    // With an empty list the loop below would pass without comparing anything.
    QVERIFY(messages.size() > 100);
    {
        // The block bounds the life of translations: while it exists the core follows the row's
        // language, and once it is destroyed German must be back, which the check after the block
        // confirms.
        const shell::Translations translations(language);
        QCOMPARE(core::language(),
                 language == shell::Language::English ? core::Language::English : core::Language::German);
        int differing = 0;
        for (const TsMessage& m : messages) {
            const QString core = QString::fromStdString(translatedByCore(m));
            const QString qt = translatedByQt(m);
            // A match ends the condition before ++differing runs, so mismatches alone are counted.
            // The first ten are printed; later ones still fail the test.
            if (core != qt && ++differing <= 10)
                qWarning("%s: \"%s\": core \"%s\", Qt \"%s\"", qPrintable(m.context), qPrintable(m.source),
                         qPrintable(core), qPrintable(qt));
        }
        QCOMPARE(differing, 0);
    }
    QCOMPARE(core::language(), core::Language::German);
}

void TestCoreTexts::unknownTextStaysGerman()
{
    core::setLanguage(core::Language::English);
    QCOMPARE(core::translate("core::ShownResults", "Err"), std::string("Err"));
    QCOMPARE(core::translate("core::ShownResults", "kein solcher Text"), std::string("kein solcher Text"));
    QCOMPARE(core::translate("kein::Kontext", "Fülldruck"), std::string("Fülldruck"));
    // The context is part of the key: the same source text that stayed German under kein::Kontext
    // is found here.
    QCOMPARE(core::translate("core::DosageSupply", "Fülldruck"), std::string("Fill pressure"));
    core::setLanguage(core::Language::German);
    QCOMPARE(core::translate("core::DosageSupply", "Fülldruck"), std::string("Fülldruck"));
}

void TestCoreTexts::substitute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // QString::arg(a, b) fills the lowest placeholders present ("%1 %3" -> "a b"); substitute() fills
    // %n with argument n, which is the same wherever a text numbers its placeholders from 1 on.
    QTest::newRow("one") << "'%1' ist keine Zahl" << QStringList{"1,5"} << "'1,5' ist keine Zahl";
    QTest::newRow("two in reverse order") << "%2 vor %1" << QStringList{"a", "b"} << "b vor a";
    QTest::newRow("twice the same") << "%1 und %1" << QStringList{"x"} << "x und x";
    // A filled-in argument is not scanned again: %1 becomes "%2", and a second pass would turn the
    // result into "y: y".
    QTest::newRow("an argument's own %2 stays") << "%1: %2" << QStringList{"%2", "y"} << "%2: y";
    QTest::newRow("beyond the arguments stays") << "%1 %3" << QStringList{"a", "b"} << "a %3";
    QTest::newRow("percent sign") << "CNS, %: %1" << QStringList{"12"} << "CNS, %: 12";
    QTest::newRow("trailing percent") << "100 %" << QStringList{} << "100 %";
    QTest::newRow("UTF-8 argument") << "„%1“" << QStringList{"Fülldruck"} << "„Fülldruck“";
}

// As QString::arg with several arguments, which the Qt layer used for the same texts.
void TestCoreTexts::substitute()
{
    QFETCH(QString, text);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    std::vector<std::string> utf8;
    for (const QString& a : arguments)
        utf8.push_back(a.toStdString());
    std::string result;
    // The arguments are written out in braces, so each count needs its own call. From three
    // arguments on, the default branch would pass the first two alone.
    switch (utf8.size()) {
    case 0:
        result = core::substitute(text.toStdString(), {});
        break;
    case 1:
        result = core::substitute(text.toStdString(), {utf8[0]});
        break;
    default:
        result = core::substitute(text.toStdString(), {utf8[0], utf8[1]});
        break;
    }
    QCOMPARE(QString::fromStdString(result), expected);
    if (arguments.size() == 2 && !text.contains(QLatin1String("%3")))
        QCOMPARE(text.arg(arguments[0], arguments[1]), expected);
}

QTEST_MAIN(TestCoreTexts)
#include "tst_coretexts.moc"
