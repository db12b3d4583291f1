// The sound-theme model over fake themes: empty files in temporary folders that stand for the
// user's data location (XDG_DATA_HOME) and three system ones (XDG_DATA_DIRS), read anew at
// every look-up.

#include "testsupport.h"
#include "soundspickermodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {
// Short names for the model's two own roles, used wherever a row is read.
constexpr int kNameRole = SoundsPickerModel::RingtoneNameRole;
constexpr int kUrlRole = SoundsPickerModel::SourceUrlRole;
} // namespace

// A test first lays out files with addSound(), then makes a model, since the model reads the
// folders when it is filled, and then reads the rows back by role. The locations are shared by all
// tests, so init() empties them before each one.
class SoundsModelTest : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, deleted with its contents when the test object is destroyed.
    QTemporaryDir m_root;

    // 0 is the user's location, 1 to 3 the system ones in search order.
    QString location(int which) const
    {
        // For example, 0 gives <root>/home and 2 gives <root>/system2.
        return m_root.filePath(which == 0 ? QStringLiteral("home") : QStringLiteral("system%1").arg(which));
    }

    // An empty file at <location>/sounds/<theme>/stereo/<relativePath>; its absolute path.
    QString addSound(int where, const QString &theme, const QString &relativePath)
    {
        // With 1, "flat" and "more/Chime.oga" this is
        // <root>/system1/sounds/flat/stereo/more/Chime.oga.
        const QString path = location(where) + QStringLiteral("/sounds/") + theme + QStringLiteral("/stereo/") + relativePath;
        // Makes every folder on the way, including a kind's folder or a nested one within
        // relativePath.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // QVERIFY leaves by a plain return, which a function that gives a string cannot do, so a
        // failed write ends the run.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("Cannot write %s", qPrintable(path));
        return path;
    }

    // The sounds' names in row order, read through data() as a view would read them.
    static QStringList names(const SoundsPickerModel &model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.append(model.index(row).data(kNameRole).toString());
        return result;
    }

    // For tests with several files in one folder, where the order of the listing is not what is
    // being checked. The list is taken by value, so the caller's stays as it was.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // The constructor has already filled the model for the default theme. The kind is set before
    // the theme, so the wanted theme is loaded with the right kind from the start.
    static std::unique_ptr<SoundsPickerModel> makeModel(const QString &theme, bool notification)
    {
        auto model = std::make_unique<SoundsPickerModel>();
        model->setNotification(notification);
        model->setTheme(theme);
        return model;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(location(0)));
        // XDG_DATA_DIRS is a colon-separated list in search order, which is what gives locations 1
        // to 3 their rank.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(QStringList{location(1), location(2), location(3)}.join(QLatin1Char(':'))));
        // Proves that Qt has taken up the variables and puts the user's location first; otherwise
        // the tests would read the machine's own sounds.
        QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0), location(0));
    }

    void init()
    {
        failOnUnexpectedWarnings();
        // Removing location 0 also removes the .local/share tree that nameAndUrl() builds inside
        // it.
        for (int where = 0; where < 4; ++where) {
            QDir(location(where)).removeRecursively();
            QVERIFY(QDir().mkpath(location(where)));
        }
    }

    void defaults()
    {
        addSound(0, QStringLiteral("nimbra-mobile"), QStringLiteral("ringtone/Ring.oga"));
        addSound(0, QStringLiteral("nimbra-mobile"), QStringLiteral("notification/Ding.oga"));
        // Made only after the files are there, because the constructor itself does the first load.
        SoundsPickerModel model;
        QCOMPARE(model.theme(), QStringLiteral("nimbra-mobile"));
        QCOMPARE(model.notification(), false);
        QCOMPARE(model.defaultAudio(), QStringList());
        // Filled at once, with ringtones.
        QCOMPARE(names(model), QStringList{QStringLiteral("Ring")});
        // The model's own roles begin at Qt::UserRole, which is 256. QML delegates use these
        // names, so a changed one breaks them.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "ringtoneName"}, {257, "sourceUrl"}}));
    }

    void missingTheme()
    {
        addSound(1, QStringLiteral("other"), QStringLiteral("Bell.oga"));
        // A theme folder without its stereo folder is missing too.
        QDir().mkpath(location(2) + QStringLiteral("/sounds/absent"));
        // Another theme does have a sound, which must not be offered in place of the missing one.
        const auto model = makeModel(QStringLiteral("absent"), true);
        QCOMPARE(model->rowCount(), 0);
        // With no rows, 0 is already past the end and -1 lies before the start; both give an empty
        // string rather than reading out of range.
        QCOMPARE(model->initialSourceUrl(0), QString());
        QCOMPARE(model->initialSourceUrl(-1), QString());
        QVERIFY(!model->index(0).data(kUrlRole).isValid());
    }

    void wholeFolderWithoutKinds_data()
    {
        QTest::addColumn<bool>("notification");
        QTest::newRow("ringtones") << false;
        QTest::newRow("notifications") << true;
    }
    void wholeFolderWithoutKinds()
    {
        QFETCH(bool, notification);
        addSound(1, QStringLiteral("flat"), QStringLiteral("Bell.oga"));
        addSound(1, QStringLiteral("flat"), QStringLiteral("more/Chime.oga"));
        addSound(1, QStringLiteral("flat"), QStringLiteral("more/deeper/Gong.oga"));
        const auto model = makeModel(QStringLiteral("flat"), notification);
        // The files lie zero, one and two folders deep, so the walk has to go all the way down,
        // and without kind folders both kinds list the same three.
        QCOMPARE(sorted(names(*model)), (QStringList{QStringLiteral("Bell"), QStringLiteral("Chime"), QStringLiteral("Gong")}));
    }

    // The kind's folder is found wherever the theme lies, and a change of kind reloads there.
    void chosenKind_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("notification");
        // Locations 0 and 2 are used so that the theme is found once in the first place searched
        // and once behind an empty system location.
        QTest::newRow("user, ringtones") << 0 << false;
        QTest::newRow("user, notifications") << 0 << true;
        QTest::newRow("system, ringtones") << 2 << false;
        QTest::newRow("system, notifications") << 2 << true;
    }
    void chosenKind()
    {
        QFETCH(int, where);
        QFETCH(bool, notification);
        addSound(where, QStringLiteral("kinds"), QStringLiteral("ringtone/Ring.oga"));
        addSound(where, QStringLiteral("kinds"), QStringLiteral("notification/Ding.oga"));
        addSound(where, QStringLiteral("kinds"), QStringLiteral("notification/Chime.oga"));
        const QStringList ringtones{QStringLiteral("Ring")};
        const QStringList notifications{QStringLiteral("Chime"), QStringLiteral("Ding")};

        const auto model = makeModel(QStringLiteral("kinds"), notification);
        QCOMPARE(sorted(names(*model)), notification ? notifications : ringtones);

        // The spies are attached after makeModel(), so the signals of setting up are not counted.
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(model.get(), &SoundsPickerModel::notificationChanged);
        model->setNotification(!notification);
        QCOMPARE(changes.count(), 1);
        // One reset for one change: a second would make attached views rebuild twice.
        QCOMPARE(resets.count(), 1);
        // The lists swap: a model that began with Ring now has Chime and Ding, and the other way
        // round.
        QCOMPARE(sorted(names(*model)), notification ? ringtones : notifications);
    }

    void sameNotificationChangesNothing()
    {
        addSound(0, QStringLiteral("kinds"), QStringLiteral("ringtone/Ring.oga"));
        const auto model = makeModel(QStringLiteral("kinds"), false);
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(model.get(), &SoundsPickerModel::notificationChanged);
        // The value it already has: the setter must neither signal nor read the folders again.
        model->setNotification(false);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(resets.count(), 0);
    }

    void licenseAndHiddenFilesSkipped()
    {
        addSound(1, QStringLiteral("t"), QStringLiteral("Bell.oga"));
        addSound(1, QStringLiteral("t"), QStringLiteral("Bell.oga.license"));
        addSound(1, QStringLiteral("t"), QStringLiteral("Chime.LICENSE"));
        addSound(1, QStringLiteral("t"), QStringLiteral(".Hidden.oga"));
        // The file's own name is not hidden here, but its folder's is, so the walk must not enter
        // hidden folders.
        addSound(1, QStringLiteral("t"), QStringLiteral(".cache/Gong.oga"));
        const auto model = makeModel(QStringLiteral("t"), false);
        // Chime comes from Chime.LICENSE: the filter matches ".license" in lower case only, so
        // that file is listed like a sound. Bell appears once, since Bell.oga.license is left out.
        QCOMPARE(sorted(names(*model)), (QStringList{QStringLiteral("Bell"), QStringLiteral("Chime")}));
    }

    // The name drops the file's extension, never more; the URL opens exactly that file.
    void nameAndUrl_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("name");
        QTest::newRow("extension") << QStringLiteral("ringtone/Bell.oga") << QStringLiteral("Bell");
        // Only the last suffix goes: "Bell.tar.oga" becomes "Bell.tar", not "Bell".
        QTest::newRow("two dots") << QStringLiteral("Bell.tar.oga") << QStringLiteral("Bell.tar");
        // The only dot after "stereo/" is in the folder's name. Cutting the whole path at its last
        // dot would lose the file's name.
        QTest::newRow("no extension, dotted folder") << QStringLiteral("my.sounds/Bell") << QStringLiteral("Bell");
        // In a URL "#" starts a fragment, "?" a query and "%" an escape, so this row and the next
        // two fail if a path is pasted into a URL without encoding.
        QTest::newRow("hash") << QStringLiteral("Bells #1.oga") << QStringLiteral("Bells #1");
        QTest::newRow("question mark") << QStringLiteral("Why?.oga") << QStringLiteral("Why?");
        QTest::newRow("percent") << QStringLiteral("100% loud.oga") << QStringLiteral("100% loud");
        QTest::newRow("non-ASCII") << QStringLiteral("Glöckchen.oga") << QStringLiteral("Glöckchen");
    }
    void nameAndUrl()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, name);
        // The user's location, whose path holds a dot like "~/.local/share".
        qputenv("XDG_DATA_HOME", QFile::encodeName(location(0) + QStringLiteral("/.local/share")));
        // A failed check returns from the function at once; the guard puts the variable back on
        // that way out too, so later tests find the usual location.
        const auto restore = qScopeGuard([this] { qputenv("XDG_DATA_HOME", QFile::encodeName(location(0))); });
        QDir().mkpath(location(0) + QStringLiteral("/.local/share"));
        const QString home = location(0);
        const QString path = QDir::cleanPath(home + QStringLiteral("/.local/share/sounds/t/stereo/") + relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // The model has to be made while the changed variable is in force, because it looks the
        // locations up then.
        const auto model = makeModel(QStringLiteral("t"), false);
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex index = model->index(0);
        QCOMPARE(index.data(kNameRole).toString(), name);
        const QString url = index.data(kUrlRole).toString();
        QCOMPARE(url, QUrl::fromLocalFile(path).toString());
        // The way back to a path shows that nothing was lost: an unencoded "Bells #1.oga" would
        // come back as "Bells ", the rest taken for a fragment.
        QCOMPARE(QUrl(url).toLocalFile(), path);
        QCOMPARE(model->initialSourceUrl(0), url);
    }

    // The URL comes for every text role, the display role included; roles of other kinds of
    // value have none.
    void rolesGiveTheUrl_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("url");
        QTest::newRow("display") << int(Qt::DisplayRole) << true;
        QTest::newRow("sourceUrl") << kUrlRole << true;
        QTest::newRow("edit") << int(Qt::EditRole) << true;
        QTest::newRow("tool tip") << int(Qt::ToolTipRole) << true;
        // A role number that neither Qt nor the model defines still gets the URL.
        QTest::newRow("unknown") << 1000 << true;
        // Views expect a check state, an image or a size for these three roles, so a string would
        // be the wrong kind of value.
        QTest::newRow("check state") << int(Qt::CheckStateRole) << false;
        QTest::newRow("decoration") << int(Qt::DecorationRole) << false;
        QTest::newRow("size hint") << int(Qt::SizeHintRole) << false;
    }
    void rolesGiveTheUrl()
    {
        QFETCH(int, role);
        QFETCH(bool, url);
        const QString path = addSound(1, QStringLiteral("t"), QStringLiteral("Bell.oga"));
        const auto model = makeModel(QStringLiteral("t"), false);
        QCOMPARE(model->index(0).data(role), url ? QVariant(QUrl::fromLocalFile(path).toString()) : QVariant());
        // Row 1 is just past the only row, and the next line asks with an index that belongs to no
        // row; both must give an invalid value for every role tested.
        QVERIFY(!model->index(1).data(role).isValid());
        QVERIFY(!model->data(QModelIndex(), role).isValid());
    }

    void themeInTwoLocationsListedTwice()
    {
        addSound(0, QStringLiteral("t"), QStringLiteral("Bell.oga"));
        addSound(3, QStringLiteral("t"), QStringLiteral("Bell.oga"));
        const auto model = makeModel(QStringLiteral("t"), false);
        // Files with the same theme and relative path are not merged: the copies in locations 0
        // and 3 make two rows.
        QCOMPARE(names(*model), (QStringList{QStringLiteral("Bell"), QStringLiteral("Bell")}));
        // The user's first.
        QVERIFY(QUrl(model->initialSourceUrl(0)).toLocalFile().startsWith(location(0)));
    }

    void setTheme()
    {
        addSound(1, QStringLiteral("one"), QStringLiteral("Bell.oga"));
        addSound(1, QStringLiteral("two"), QStringLiteral("Gong.oga"));
        const auto model = makeModel(QStringLiteral("one"), false);
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(model.get(), &SoundsPickerModel::themeChanged);
        // Setting the current theme again is no change, so there is neither a signal nor a reload.
        model->setTheme(QStringLiteral("one"));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 0);
        model->setTheme(QStringLiteral("two"));
        // The counts were zero until here, so this reset and the signal below belong to the switch
        // to "two" alone.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model->theme(), QStringLiteral("two"));
        QCOMPARE(names(*model), QStringList{QStringLiteral("Gong")});
    }

    // One sound per location gives a known order: A, Chime, B, Bell.
    void defaultAudioComesFirst()
    {
        addSound(0, QStringLiteral("t"), QStringLiteral("A.oga"));
        addSound(1, QStringLiteral("t"), QStringLiteral("Chime.oga"));
        addSound(2, QStringLiteral("t"), QStringLiteral("B.oga"));
        addSound(3, QStringLiteral("t"), QStringLiteral("Bell.oga"));
        const auto model = makeModel(QStringLiteral("t"), false);
        QCOMPARE(names(*model), (QStringList{QStringLiteral("A"), QStringLiteral("Chime"), QStringLiteral("B"), QStringLiteral("Bell")}));

        QSignalSpy changes(model.get(), &SoundsPickerModel::defaultAudioChanged);
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        const QStringList defaults{QStringLiteral("Bell"), QStringLiteral("Chime")};
        // Neither sound is in front yet: Chime is in row 1 and Bell in row 3.
        model->setDefaultAudio(defaults);
        QCOMPARE(model->defaultAudio(), defaults);
        QCOMPARE(changes.count(), 1);
        // The rows are rearranged without a reset, so a view does not have to start over.
        QCOMPARE(resets.count(), 0);
        // Defaults come in the model's order, not the list's. It is the order that exchanging
        // places gives: Chime in row 1 with A in row 0, then Bell in row 3 with A, by now in row
        // 1. A ends last and B stays in row 2.
        const QStringList arranged{QStringLiteral("Chime"), QStringLiteral("Bell"), QStringLiteral("B"), QStringLiteral("A")};
        QCOMPARE(names(*model), arranged);

        // The same list again: nothing moves, only the front rows report a change.
        QSignalSpy dataChanges(model.get(), &QAbstractItemModel::dataChanged);
        model->setDefaultAudio(defaults);
        // Unlike the theme and the kind, this setter signals even when given an equal list.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(names(*model), arranged);
        // Without this check the loop below would pass with no signals at all.
        QVERIFY(!dataChanges.isEmpty());
        for (const QList<QVariant> &change : std::as_const(dataChanges)) {
            const auto topLeft = change.at(0).toModelIndex();
            // The signal carries first index, last index and roles. Equal indexes mean that each
            // one covers a single row, and the empty role list below means that every role may
            // have changed.
            QCOMPARE(change.at(1).toModelIndex(), topLeft);
            QVERIFY2(topLeft.row() < 2, qPrintable(QString::number(topLeft.row())));
            QCOMPARE(change.at(2).value<QList<int>>(), QList<int>());
        }
    }

    // Default sounds keep their place across reloads.
    void defaultAudioAfterReload()
    {
        addSound(1, QStringLiteral("t"), QStringLiteral("ringtone/A.oga"));
        addSound(1, QStringLiteral("t"), QStringLiteral("notification/B.oga"));
        addSound(2, QStringLiteral("t"), QStringLiteral("notification/Chime.oga"));
        const auto model = makeModel(QStringLiteral("t"), false);
        // No ringtone is called Chime, so nothing moves yet; the model has to keep the list for
        // the next load.
        model->setDefaultAudio({QStringLiteral("Chime")});
        model->setNotification(true);
        // By location alone B, from system1, would precede Chime, from system2; Chime in front
        // shows that the kept list was applied to the new rows.
        QCOMPARE(names(*model), (QStringList{QStringLiteral("Chime"), QStringLiteral("B")}));
    }

    void symbolicLinkLoopEndsTheWalk()
    {
        const QString bell = addSound(1, QStringLiteral("t"), QStringLiteral("Bell.oga"));
        const QString stereo = QFileInfo(bell).absolutePath();
        // The link lies inside the folder it points to, so a walk that followed it without limit
        // would meet Bell again as loop/Bell.oga, loop/loop/Bell.oga and so on.
        QVERIFY(QFile::link(stereo, stereo + QStringLiteral("/loop")));
        const auto model = makeModel(QStringLiteral("t"), false);
        QCOMPARE(names(*model), QStringList{QStringLiteral("Bell")});
    }

    void modelStaysConsistent()
    {
        addSound(0, QStringLiteral("t"), QStringLiteral("ringtone/A.oga"));
        addSound(1, QStringLiteral("t"), QStringLiteral("ringtone/Bell.oga"));
        addSound(1, QStringLiteral("t"), QStringLiteral("notification/Chime.oga"));
        addSound(2, QStringLiteral("u"), QStringLiteral("Gong.oga"));
        SoundsPickerModel model;
        // Attached before the first change, it checks the model's answers and signals through
        // every step below and reports a breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTheme(QStringLiteral("t"));
        // Moves rows while the tester watches: Bell goes from row 1 to the front, past A.
        model.setDefaultAudio({QStringLiteral("Bell")});
        model.setNotification(true);
        model.setTheme(QStringLiteral("u"));
        model.setTheme(QStringLiteral("absent"));
        // Arranging an empty model must neither touch a row nor signal one.
        model.setDefaultAudio({QStringLiteral("Gong")});
        QCOMPARE(model.rowCount(), 0);
    }
};

// The model needs no window system, so a plain core application is enough.
QTEST_GUILESS_MAIN(SoundsModelTest)
#include "tst_soundsmodel.moc"
