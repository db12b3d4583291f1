// Filtering the command bar as the user types: 10,000 actions, one keystroke each time (the
// filter text grows by one letter). Goal: at most 2 ms a keystroke. Beside it, a plain
// QSortFilterProxyModel that keeps the rows containing the text, over the same texts.

#include <abstracttavinoroapplication.h>
#include <tavinoroactioncollection.h>

#include <QAction>
#include <QGuiApplication>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>

#include <array>
#include <memory>

namespace {
constexpr int kActions = 10000;

// Texts like an application's commands: "Open Recent Document 17", "&Close Tab 4".
QStringList commandTexts()
{
    const std::array<const char *, 10> verbs{"&Open", "Close", "Save", "Print", "Find", "Replace", "Go to", "Show",
                                             "Hide", "E&xport"};
    const std::array<const char *, 10> things{"Recent Document", "Tab", "Window", "Bookmark", "Selection",
                                              "Line", "Sidebar", "Toolbar", "Page", "Layer"};
    QStringList texts;
    texts.reserve(kActions);
    for (int i = 0; i < kActions; ++i) {
        texts.append(QStringLiteral("%1 %2 %3")
                         .arg(QLatin1String(verbs.at(i % verbs.size())), QLatin1String(things.at((i / 10) % things.size())))
                         .arg(i / 100));
    }
    return texts;
}

class Application : public AbstractTavinoroApplication
{
public:
    Application()
    {
        mainCollection()->setParent(this);
        const QStringList texts = commandTexts();
        for (int i = 0; i < texts.size(); ++i)
            mainCollection()->addAction(QStringLiteral("action_%1").arg(i), new QAction(texts.at(i), mainCollection()));
    }
};

const QStringList kTyped{QStringLiteral("o"), QStringLiteral("op"), QStringLiteral("ope"), QStringLiteral("open"),
                         QStringLiteral("openr"), QStringLiteral("openrd")};
} // namespace

// Each iteration types the word letter by letter and then clears the field: seven keystrokes,
// each a change of the filter text and the count of the rows that remain. Divide by seven.
class CommandBarBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Registering ten thousand actions is not what is measured.
    void initTestCase() { application = std::make_unique<Application>(); }

    void cleanupTestCase() { application.reset(); }

    // The command bar's filter: a fuzzy match against every row's text.
    void typing()
    {
        QSortFilterProxyModel *proxy = application->actionsModel();
        QCOMPARE(proxy->rowCount(), kActions);
        int rows = 0;
        QBENCHMARK {
            for (const QString &typed : kTyped) {
                proxy->setProperty("filterString", typed);
                rows += proxy->rowCount();
            }
            proxy->setProperty("filterString", QString());
            rows += proxy->rowCount();
        }
        QVERIFY(rows > 0);
    }

    // Qt's own proxy with a fixed-string filter over the same texts, for comparison.
    void typingPlainProxy()
    {
        QStringList texts = commandTexts();
        for (QString &text : texts)
            text.remove(QLatin1Char('&'));
        QStringListModel source(texts);
        QSortFilterProxyModel proxy;
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSourceModel(&source);
        int rows = 0;
        QBENCHMARK {
            for (const QString &typed : kTyped) {
                proxy.setFilterFixedString(typed);
                rows += proxy.rowCount();
            }
            proxy.setFilterFixedString(QString());
            rows += proxy.rowCount();
        }
        QVERIFY(rows > 0);
    }

private:
    std::unique_ptr<Application> application;
};

QTEST_MAIN(CommandBarBenchmark)
#include "bench_commandbar.moc"
