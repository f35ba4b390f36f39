#include "support/tsfile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Texts that read the same in German and in English: units, symbols, abbreviations and words
// German borrowed. Any other translation that equals its German text was copied, not translated.
// clang-format off
const QSet<QString> kSameInBothLanguages = {
    "m", "min", "max", "bar", "%", "l/min", "Err", "Dump ratio (1/r):", "pO2 [bar]",
    "EAD : ", "m  min   ", "m  max ", "m min   ", "m max ",
    "%1 m", "%1 l/min", "%1 bar", "Dump ratio (1/r)", "EAD min, m: %1", "EAD max, m: %1", "Mixolant %1", "%1: %2",
    "Reserve", "Reserve, bar", "CNS", "CNS, %: %1", "OTU", "OTU: %1",
    "Ceiling", "Ceiling, m", "Bailout", "Segment", "Segment %1", "Segment %1, %2: %3", "%1 m %2 min", "l", "m/min", "% O2",
    "O2 min, l/min", "O2 max, l/min", "GF low", "GF high", "Phase", "Mixolant – %1",
    "%1:", "%1 [%2]:", "%1, %2",
};
// clang-format on

QString describe(const TsMessage& m) { return m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"'); }

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QString leadingBlanks(const QString& text) { return text.left(text.indexOf(text.trimmed())); }
QString trailingBlanks(const QString& text) { return text.mid(text.indexOf(text.trimmed()) + text.trimmed().size()); }

} // namespace

// The checked-in English translation against the texts in the sources.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsTranslated();
    void translationsKeepWhatTheCodeNeeds_data();
    void translationsKeepWhatTheCodeNeeds();
};

// lupdate, run on the sources into a copy of the translation, finds no text without a finished
// translation and no translation of a text that is gone. `make translations` brings new texts in.
void TestTranslations::everyTextIsTranslated()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QStringLiteral("mixolant_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(TS_FILE), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUPDATE), {"-silent", "-locations", "none", "-source-language", "de_DE",
                                            "-target-language", "en", QStringLiteral(SOURCE_DIR), "-ts", copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    const std::vector<TsMessage> messages = readTsFile(copy);
    QVERIFY(!messages.empty());
    QStringList open;
    for (const TsMessage& m : messages)
        if (!m.type.isEmpty() || m.translation.isEmpty())
            open << describe(m) + QStringLiteral(" [") + (m.type.isEmpty() ? QStringLiteral("empty") : m.type)
                        + QLatin1Char(']');
    QVERIFY2(open.isEmpty(),
             qPrintable(QStringLiteral("translations/mixolant_en.ts (make translations, then translate):\n")
                        + open.join(QLatin1Char('\n'))));
}

void TestTranslations::translationsKeepWhatTheCodeNeeds_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    for (const TsMessage& m : readTsFile(QStringLiteral(TS_FILE)))
        if (m.type.isEmpty())
            QTest::newRow(qPrintable(describe(m))) << m.source << m.translation;
}

// A translation is not its German text copied (unless English says it alike), has the placeholders of its text and the
// blanks around it (they join sentences and keep captions where the layout wants them); a message that quotes a refused
// text as '%1' keeps that quote and has no other apostrophe, since the error box shortens what stands between the first
// and the last one.
void TestTranslations::translationsKeepWhatTheCodeNeeds()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QVERIFY2(translation != source || kSameInBothLanguages.contains(source),
             "the German text itself: translate it, or list it in kSameInBothLanguages if English says it alike");
    QCOMPARE(placeholders(translation), placeholders(source));
    QCOMPARE(leadingBlanks(translation), leadingBlanks(source));
    QCOMPARE(trailingBlanks(translation), trailingBlanks(source));
    if (source.contains(QStringLiteral("'%1'"))) {
        QVERIFY(translation.contains(QStringLiteral("'%1'")));
        QCOMPARE(translation.count(QLatin1Char('\'')), 2);
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
