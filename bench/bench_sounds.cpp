// The sound-theme model over a theme of 2,000 and 4,000 sounds (the cost must grow with the
// number of files, no faster): filling it, reading every row's name and URL, and moving default
// sounds to the front. The baseline is the bare walk of the same folder, which any model must do.

#include "soundspickermodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The two themes are written once and only read afterwards. Each benchmark makes its own model, so
// no order among them matters.
class SoundsBenchmark : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;

    // Used for both the folder on disk and the name given to setTheme, which have to agree: 2000
    // gives "bench-2000".
    static QString themeName(int count) { return QStringLiteral("bench-%1").arg(count); }

    // count sounds in two sub-folders of the ringtone folder, as themes group them.
    void makeTheme(int count)
    {
        const QString stereo = m_data.filePath(QStringLiteral("sounds/") + themeName(count) + QStringLiteral("/stereo/ringtone/"));
        for (int i = 0; i < count; ++i) {
            // Even numbers go to loud and odd ones to calm, so 2000 sounds make 1000 in each. The
            // files stay empty, as only their names and places count.
            const QString folder = stereo + (i % 2 ? QStringLiteral("calm/") : QStringLiteral("loud/"));
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("Sound %1.oga").arg(i));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("Cannot write %s", qPrintable(file.fileName()));
        }
    }

    // Twice the files should take about twice the time; a quadratic step would take four times as
    // long.
    static void addCounts()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("2000") << 2000;
        QTest::newRow("4000") << 4000;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        // Set before the first model exists, so its themes come from the temporary folder. The
        // second variable names a folder that is not created, which keeps installed themes out of
        // the counts.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.filePath(QStringLiteral("none"))));
        makeTheme(2000);
        makeTheme(4000);
    }

    void walkBaseline_data() { addCounts(); }
    void walkBaseline()
    {
        QFETCH(int, count);
        // The files lie one level further down, hence the walk into sub-folders. The list is
        // cleared in each iteration, so it ends with one walk's files.
        const QString folder = m_data.filePath(QStringLiteral("sounds/") + themeName(count) + QStringLiteral("/stereo/ringtone"));
        QStringList files;
        QBENCHMARK {
            files.clear();
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        }
        QCOMPARE(files.size(), count);
    }

    void load_data() { addCounts(); }
    void load()
    {
        QFETCH(int, count);
        SoundsPickerModel model;
        // Each iteration sets two themes in turn, so the named one is not set twice running.
        QBENCHMARK {
            model.setTheme(QString());
            model.setTheme(themeName(count));
        }
        QCOMPARE(model.rowCount(), count);
    }

    void readRows_data() { addCounts(); }
    void readRows()
    {
        QFETCH(int, count);
        SoundsPickerModel model;
        model.setTheme(themeName(count));
        // Adding up the lengths puts both texts of each row to use.
        qsizetype total = 0;
        QBENCHMARK {
            for (int row = 0; row < model.rowCount(); ++row) {
                const QModelIndex index = model.index(row);
                total += index.data(SoundsPickerModel::RingtoneNameRole).toString().size()
                    + index.data(SoundsPickerModel::SourceUrlRole).toString().size();
            }
        }
        QVERIFY(total > 0);
    }

    void defaultsFirst_data() { addCounts(); }
    void defaultsFirst()
    {
        QFETCH(int, count);
        SoundsPickerModel model;
        model.setTheme(themeName(count));
        // All three exist in both themes, as the smaller one ends at "Sound 1999". The check
        // accepts whichever of them comes first.
        const QStringList defaults{QStringLiteral("Sound 7"), QStringLiteral("Sound 1000"), QStringLiteral("Sound 1999")};
        QBENCHMARK {
            model.setDefaultAudio(defaults);
        }
        QVERIFY(defaults.contains(model.index(0).data(SoundsPickerModel::RingtoneNameRole).toString()));
    }
};

// No window is shown, so a core application is enough.
QTEST_GUILESS_MAIN(SoundsBenchmark)
#include "bench_sounds.moc"
