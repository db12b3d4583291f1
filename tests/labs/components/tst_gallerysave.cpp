// The gallery's "Save as" for album entries: a proposed name that cannot leave the chosen
// folder, and a copy only to the file the user chose.

#include "galleryfiles.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks two static helpers of GalleryFiles, one on names alone and one on real files. The name
// tests feed a table of proposed names through safeFileName() and compare the result. The copy
// tests write a source into a fresh temporary folder, call saveCopy() with file URLs and read the
// destination back, or expect a refusal together with its exact warning. Each test has its own
// folder, removed when the test returns, so no test depends on another.
class GallerySaveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("beach.png") << QStringLiteral("beach.png");
        // Only the part after the last separator is kept, and the next row shows that a backslash
        // separates as well.
        QTest::newRow("folders up") << QStringLiteral("../../.config/autostart/x.desktop") << QStringLiteral("x.desktop");
        QTest::newRow("backslashes") << QStringLiteral("a\\b\\c.png") << QStringLiteral("c.png");
        // The leading dot goes, so the saved file is not a hidden one.
        QTest::newRow("hidden") << QStringLiteral(".profile") << QStringLiteral("profile");
        // Each refused character becomes one underscore, so the length stays the same; the line
        // feed and tab in the next row are treated alike.
        QTest::newRow("refused characters") << QStringLiteral("a:b*c?d\"e<f>g|h.png") << QStringLiteral("a_b_c_d_e_f_g_h.png");
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc.png") << QStringLiteral("a_b_c.png");
        // When nothing usable is left, the name falls back to "image". The two rows below get
        // there by other ways: dots that are all removed, and nothing after the final slash.
        QTest::newRow("empty") << QString() << QStringLiteral("image");
        QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("image");
        QTest::newRow("folder only") << QStringLiteral("photos/") << QStringLiteral("image");
        QTest::newRow("long") << QString(300, QLatin1Char('x')) << QString(200, QLatin1Char('x'));
    }
    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(GalleryFiles::safeFileName(name), expected);
    }

    void copiesToTheChosenFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source.png"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("picture");
        // Closing writes out the buffered bytes; without it saveCopy() could read an empty source.
        file.close();
        const QString chosen = dir.filePath(QStringLiteral("chosen.png"));
        QVERIFY(GalleryFiles::saveCopy(QUrl::fromLocalFile(source), QUrl::fromLocalFile(chosen)));
        QFile copy(chosen);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("picture"));
    }

    // The save dialog has asked before: the chosen file is replaced.
    void replacesAChosenFile()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.png"));
        const QString chosen = dir.filePath(QStringLiteral("chosen.png"));
        // Both pairs hold a path and a C string, so they share one type and fit one list. The
        // QFile ends with each pass, which closes and flushes it before the copy.
        for (const auto &[path, content] : {std::pair{source, "new"}, std::pair{chosen, "old"}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(GalleryFiles::saveCopy(QUrl::fromLocalFile(source), QUrl::fromLocalFile(chosen)));
        QFile copy(chosen);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("new"));
    }

    void refusesWhatIsNotALocalFile_data()
    {
        QTest::addColumn<QUrl>("destination");
        QTest::newRow("remote") << QUrl(QStringLiteral("https://example.org/x.png"));
        QTest::newRow("empty") << QUrl();
    }
    void refusesWhatIsNotALocalFile()
    {
        QFETCH(QUrl, destination);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.png"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The expected message has to be announced before the call that prints it. The test also
        // fails if the message never comes, so the refusal must be reported and not just returned.
        QTest::ignoreMessage(QtWarningMsg, "Only the gallery's images and local files are saved, to a local file");
        QVERIFY(!GalleryFiles::saveCopy(QUrl::fromLocalFile(source), destination));
    }

    void refusesAFolder()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.png"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Not a file: %1").arg(dir.path())));
        QVERIFY(!GalleryFiles::saveCopy(QUrl::fromLocalFile(source), QUrl::fromLocalFile(dir.path())));
        // The refusal must leave the folder in place: replacing an existing destination applies to
        // files only.
        QVERIFY(QFileInfo(dir.path()).isDir());
    }
};

QTEST_GUILESS_MAIN(GallerySaveTest)
#include "tst_gallerysave.moc"
