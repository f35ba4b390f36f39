#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

// One entry of a Qt Linguist .ts file.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;    // "" (finished), "unfinished", "vanished" or "obsolete"
    QString comment; // the disambiguation of two equal texts in one context, "" for none
};

// The entries of a .ts file; an unreadable or malformed file ends the test run with its name.
inline std::vector<TsMessage> readTsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    std::vector<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.back().comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Words as the detector of untranslated text sees them: runs of letters, in lower case.
inline QSet<QString> wordsOf(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    QSet<QString> words;
    for (auto it = letters.globalMatch(text); it.hasNext();)
        words.insert(it.next().captured().toLower());
    return words;
}
