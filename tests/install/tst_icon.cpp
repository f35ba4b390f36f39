#include <QImage>
#include <QTest>

// The window icon the program sets: one 32 x 32 picture in 16 colours.
class TestIcon : public QObject {
    Q_OBJECT
private slots:
    void icon()
    {
        QImage image(QStringLiteral(":/mixolant.png"));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono);
        QVERIFY(image.colorCount() <= 16);
    }
};

QTEST_APPLESS_MAIN(TestIcon)
#include "tst_icon.moc"
