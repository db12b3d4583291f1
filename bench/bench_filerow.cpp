// A keystroke in the file row's path field in a folder of 10,000 files, where each keystroke
// looks for suggestions in the folder's listing; against a keystroke in a plain Qt Quick
// Controls TextField. And the check of a typed path on Return.

#include "qmlbenchmark.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
constexpr int FileCount = 10000;
} // namespace

class FileRowBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<QObject> m_object;

    QString folder() const { return m_dir.path() + QStringLiteral("/many"); }

    QQuickItem *createField(const QByteArray &source)
    {
        m_object.reset();
        m_component = compile(source);
        m_object.reset(m_component->create());
        auto *item = qobject_cast<QQuickItem *>(m_object.get());
        item->setParentItem(window->contentItem());
        auto *field = item->property("__field").value<QQuickItem *>();
        return field ? field : item;
    }

    // Types `typed` into the field after the folder, then measures one character more and
    // its deletion: two keystrokes.
    void measureKeystrokes(QQuickItem *field, const QString &typed, bool row)
    {
        field->forceActiveFocus();
        field->setProperty("text", folder() + QLatin1Char('/') + typed.chopped(1));
        QTest::keyClick(window.get(), typed.back().toLatin1());
        if (row)
            QTRY_VERIFY_WITH_TIMEOUT(m_object->property("__popupVisible").toBool(), 10000);
        // What happens once (the suggestions' rows made for the first time) is not measured.
        QTest::keyClick(window.get(), '9');
        QTest::keyClick(window.get(), Qt::Key_Backspace);
        QBENCHMARK {
            QTest::keyClick(window.get(), '9');
            QTest::keyClick(window.get(), Qt::Key_Backspace);
        }
        QCOMPARE(field->property("text").toString(), folder() + QLatin1Char('/') + typed);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("many")));
        for (int i = 0; i < FileCount; ++i) {
            QFile file(folder() + QStringLiteral("/file-%1.txt").arg(i, 5, 10, QLatin1Char('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        setUpScene();
    }

    void cleanupTestCase()
    {
        m_object.reset();
        m_component.reset();
        tearDownScene();
    }

    void keystroke_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("every file a hint") << QStringLiteral("f");
        QTest::newRow("ten hints") << QStringLiteral("file-0999");
    }

    void keystroke()
    {
        QFETCH(QString, typed);
        QQuickItem *field = createField("import QtQuick\nimport org.ovo.velmora.formcard\n"
                                        "FormFileDelegate { width: 400; label: \"File\" }");
        measureKeystrokes(field, typed, true);
    }

    void plainTextFieldKeystroke_data() { keystroke_data(); }

    void plainTextFieldKeystroke()
    {
        QFETCH(QString, typed);
        QQuickItem *field = createField("import QtQuick\nimport QtQuick.Controls\nTextField { width: 400 }");
        measureKeystrokes(field, typed, false);
    }

    // Return on a file that is there: the check and the accepted signal.
    void checkOnReturn()
    {
        QQuickItem *field = createField("import QtQuick\nimport org.ovo.velmora.formcard\n"
                                        "FormFileDelegate { width: 400; label: \"File\" }");
        field->setProperty("text", folder() + QStringLiteral("/file-05000.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(m_object->property("__listing").value<QObject *>()->property("count").toInt()
                                     == FileCount,
                                 10000);
        field->forceActiveFocus();
        // The first selection makes the dialog's own parts; not measured.
        QTest::keyClick(window.get(), Qt::Key_Return);
        QBENCHMARK {
            QTest::keyClick(window.get(), Qt::Key_Return);
        }
        QCOMPARE(m_object->property("selectedFile").toUrl(),
                 QUrl::fromLocalFile(folder() + QStringLiteral("/file-05000.txt")));
    }
};

QTEST_MAIN(FileRowBenchmark)
#include "bench_filerow.moc"
