#pragma once

// The body of the test of the dosage-gas section that both calculator windows carry, each window
// with its own table of cases.

#include "core/supplysection.h"
#include "forms/label.h"
#include "support/screenreader.h"
#include "support/windowdriver.h"

#include <QTest>

#include <tuple>

// What the section shows of one result: its text, and whether it is painted red.
struct SupplyShown {
    QString text;
    bool red = false;
};

Q_DECLARE_METATYPE(SupplyShown)

// Steps on the window, then what the section's results show.
inline void addDosageSupplyColumns()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<SupplyShown>("usable");  // l
    QTest::addColumn<SupplyShown>("minutes"); // min
    QTest::addColumn<SupplyShown>("needed");
    QTest::addColumn<SupplyShown>("cns");
    QTest::addColumn<QString>("otu");
}

// The section's results through the real window: lists typed into or picked from, labels read and
// their painted colour. Typed key by key, a "-" alone is refused with an error box first.
inline void verifyDosageSupply(QWidget* window, const ErrorBoxes& errors)
{
    QFETCH(QStringList, steps);
    QFETCH(SupplyShown, usable);
    QFETCH(SupplyShown, minutes);
    QFETCH(SupplyShown, needed);
    QFETCH(SupplyShown, cns);
    QFETCH(QString, otu);
    // A "-" alone is refused by the box that names its list, once for its keystroke.
    QStringList boxes;
    for (const QString& step : steps) {
        perform(window, step);
        if (step.contains(QStringLiteral(" type -")))
            for (const core::SupplyInputRow& row : core::supplyInputRows())
                if (step.startsWith(QLatin1String(row.list) + QLatin1Char(' ')))
                    boxes << QStringLiteral("%1: '-' ist kein gültiger Gleitkommawert.")
                                 .arg(QString::fromUtf8(row.caption));
    }
    QCOMPARE(errors.texts(), boxes);
    const QList<std::tuple<const char*, QString, bool>> expected = {{"gas_usable", usable.text, usable.red},
                                                                    {"gas_minutes", minutes.text, minutes.red},
                                                                    {"gas_needed", needed.text, needed.red},
                                                                    {"cns_value", cns.text, cns.red},
                                                                    {"otu_value", otu, false}};
    for (const auto& [name, text, red] : expected) {
        forms::Label* result = label(window, name);
        QCOMPARE(result->caption(), text);
        QCOMPARE(paintedBackground(result) == forms::clRed, red);
        // Red says so in words too, for a screen reader; a word that is no warning is not red.
        QVERIFY2(heardDescription(result).startsWith(QStringLiteral("Warnung")) == red,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), heardDescription(result))));
    }
}
