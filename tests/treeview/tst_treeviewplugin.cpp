// Which file the tree-view plugin registers as TreeViewDecoration. The style is read once per
// process, so every case runs in a process of its own, started with that style (see
// CMakeLists.txt), on a copy of the installed module.

#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kModulePath = QStringLiteral("org/ovo/velmora/treeview");
const char *const kUri = "org.ovo.velmora.treeview";

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}
}

class TreeViewPluginTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void registersStyleFile_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("folders"); // made in the module folder before the import
        QTest::addColumn<QString>("file");        // expected, relative to the module folder

        const QString fallback = QStringLiteral("TreeViewDecoration.qml");
        QTest::newRow("unnamed") << QString() << QStringList() << fallback;
        QTest::newRow("Basic") << QStringLiteral("Basic") << QStringList() << fallback;
        QTest::newRow("Fusion") << QStringLiteral("Fusion") << QStringList() << fallback;
        QTest::newRow("Material") << QStringLiteral("Material") << QStringList() << fallback;
        QTest::newRow("desktop") << QStringLiteral("org.ovo.desktop") << QStringList()
                                 << QStringLiteral("styles/org.ovo.desktop/TreeViewDecoration.qml");
        QTest::newRow("folderWithoutFile") << QStringLiteral("org.ovo.calvan")
                                           << QStringList{QStringLiteral("styles/org.ovo.calvan")} << fallback;
        // "styles/.." is the module folder itself, which holds the file: only a plain name may
        // pick a folder.
        QTest::newRow("parentFolder") << QStringLiteral("..") << QStringList() << fallback;
        QTest::newRow("currentFolder") << QStringLiteral(".") << QStringList() << fallback;
    }

    void registersStyleFile()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, folders);
        QFETCH(QString, file);
        // Each case needs a process started with its style (CMakeLists.txt).
        QCOMPARE(QQuickStyle::name(), style);

        QTemporaryDir importDir;
        QVERIFY(importDir.isValid());
        const QString root = QFileInfo(importDir.path()).canonicalFilePath();
        const QString moduleDir = root + QLatin1Char('/') + kModulePath;
        QVERIFY(copyFolder(QStringLiteral(VELMORA_INSTALLED_QML_DIR "/") + kModulePath, moduleDir));
        for (const QString &folder : folders)
            QVERIFY(QDir(moduleDir).mkpath(folder));

        QQmlEngine engine;
        engine.addImportPath(root);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Templates as T
            import org.ovo.yitemmodels
            import org.ovo.velmora.treeview

            T.ItemDelegate {
                id: row
                property YDescendantsProxyModel proxy: YDescendantsProxyModel {}
                TreeViewDecoration {
                    objectName: "decoration"
                    parentDelegate: row
                    model: row.proxy
                    index: 0
                    yDescendantLevel: 1
                    yDescendantHasSiblings: [false]
                    yDescendantExpandable: false
                    yDescendantExpanded: false
                }
            })",
                          QUrl(QStringLiteral("qrc:/tst_treeviewplugin/row.qml")));
        std::unique_ptr<QObject> row(component.create());
        QVERIFY2(row, qPrintable(component.errorString()));
        auto decoration = row->findChild<QQuickItem *>(QStringLiteral("decoration"));
        QVERIFY(decoration);

        // The decoration's own items live in the context of the file they come from.
        QVERIFY(!decoration->childItems().isEmpty());
        QCOMPARE(qmlContext(decoration->childItems().constFirst())->baseUrl(),
                 QUrl::fromLocalFile(moduleDir + QLatin1Char('/') + file));
        QVERIFY(qmlTypeId(kUri, 1, 0, "TreeViewDecoration") >= 0);
        // Only the default variant has a highlight colour of its own.
        const bool isDefault = !file.startsWith(QLatin1String("styles/"));
        QCOMPARE(decoration->metaObject()->indexOfProperty("decorationHighlightColor") >= 0, isDefault);
    }

    // Loaded without the engine, the plugin knows no module folder: it warns and registers
    // nothing.
    void registersNothingWithoutModuleFolder()
    {
        QPluginLoader loader(QStringLiteral(VELMORA_QML_BUILD_DIR "/") + kModulePath + QStringLiteral("/libtreeview-plugin.so"));
        auto plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        QTest::ignoreMessage(QtWarningMsg, "qmlRegisterType requires absolute URLs.");
        plugin->registerTypes(kUri);
        QCOMPARE(qmlTypeId(kUri, 1, 0, "TreeViewDecoration"), -1);
    }
};

QTEST_MAIN(TreeViewPluginTest)
#include "tst_treeviewplugin.moc"
