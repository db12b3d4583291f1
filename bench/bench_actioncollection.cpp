// Registering 10,000 actions in a collection, as a large application does at start, with an
// application configuration file that holds shortcuts and a restriction; and the restriction
// check alone, once per action.

#include <tavinoroactioncollection.h>
#include <yauthorized.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {
constexpr int kActions = 10000;
}

class ActionCollectionBenchmark : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QAction>> m_actions;
    QStringList m_names;

private Q_SLOTS:
    void initTestCase()
    {
        // A configuration of its own, beside nobody else's.
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_home.filePath(QStringLiteral("site"))));
        QCoreApplication::setApplicationName(QStringLiteral("velmora-bench-actions"));
        const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(QDir().mkpath(location));
        QFile file(location + QStringLiteral("/velmora-bench-actionsrc"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray content = "[Action Restrictions]\naction_17=false\n\n[Shortcuts]\n";
        for (int i = 0; i < 200; ++i)
            content += "action_" + QByteArray::number(i * 7) + "=Ctrl+Shift+F" + QByteArray::number(1 + i % 12) + '\n';
        QVERIFY(file.write(content) == content.size());
        file.close();
        // As an application finds its file at start: written a while before. A file changed
        // within the last two seconds could change again unseen, and is read at every look.
        QTest::qWait(2500);

        for (int i = 0; i < kActions; ++i) {
            m_names.append(QStringLiteral("action_%1").arg(i));
            m_actions.push_back(std::make_unique<QAction>(QStringLiteral("Action %1").arg(i)));
        }
    }

    void cleanupTestCase() { m_actions.clear(); }

    // A fresh collection each time; the actions outlive it.
    void registerActions()
    {
        QBENCHMARK {
            TavinoroActionCollection collection(nullptr, QStringLiteral("main"));
            for (int i = 0; i < kActions; ++i)
                collection.addAction(m_names.at(i), m_actions.at(i).get());
            QCOMPARE(collection.count(), kActions);
        }
        QVERIFY(!m_actions.at(17)->isEnabled());
        QVERIFY(m_actions.at(18)->isEnabled());
    }

    void authorizeActions()
    {
        int allowed = 0;
        QBENCHMARK {
            allowed = 0;
            for (const QString &name : std::as_const(m_names))
                allowed += YAuthorized::authorizeAction(name) ? 1 : 0;
        }
        QCOMPARE(allowed, kActions - 1);
    }
};

QTEST_MAIN(ActionCollectionBenchmark)
#include "bench_actioncollection.moc"
