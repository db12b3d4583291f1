// The shape of every QML module the library ships: the qmldir inside the plugin's resources
// and beside it on disk, the plugin's metadata, its entry points and its resource folder.

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QTest>

namespace {
struct Module
{
    const char *uri;
    const char *library;
    const char *interfaceId;
    const char *className;
    QStringList qmldir;
    QStringList files; // relative to the module folder, all under the resource prefix
};

const char *const kEngineInterface = "org.qt-project.Qt.QQmlEngineExtensionInterface";

QList<Module> modules()
{
    return {
        {"org.ovo.velmora.delegates", "delegates-plugin", kEngineInterface, "org_ovo_velmora_delegatesPlugin",
         {
             QStringLiteral("module org.ovo.velmora.delegates"),
             QStringLiteral("linktarget delegatesplugin"),
             QStringLiteral("optional plugin delegates-plugin"),
             QStringLiteral("classname org_ovo_velmora_delegatesPlugin"),
             QStringLiteral("typeinfo delegatesplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("depends org.ovo.velmora.treeview"),
             QStringLiteral("depends org.ovo.yitemmodels"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/delegates/"),
             QStringLiteral("RoundedItemDelegate 1.0 RoundedItemDelegate.qml"),
             QStringLiteral("DefaultContentItem 1.0 DefaultContentItem.qml"),
             QStringLiteral("SubtitleContentItem 1.0 SubtitleContentItem.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("RoundedItemDelegate.qml"), QStringLiteral("DefaultContentItem.qml"),
          QStringLiteral("SubtitleContentItem.qml")}},
        {"org.ovo.velmora.tableview", "tableview-plugin", kEngineInterface, "org_ovo_velmora_tableviewPlugin",
         {
             QStringLiteral("module org.ovo.velmora.tableview"),
             QStringLiteral("linktarget tableviewplugin"),
             QStringLiteral("optional plugin tableview-plugin"),
             QStringLiteral("classname org_ovo_velmora_tableviewPlugin"),
             QStringLiteral("typeinfo tableviewplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/tableview/"),
             QStringLiteral("ListTableView 1.0 ListTableView.qml"),
             QStringLiteral("YTableView 1.0 YTableView.qml"),
             QStringLiteral("HeaderComponent 1.0 HeaderComponent.qml"),
             QStringLiteral("AbstractHeaderComponent 1.0 private/AbstractHeaderComponent.qml"),
             QStringLiteral("HeaderDelegate 1.0 private/HeaderDelegate.qml"),
             QStringLiteral("AbstractTable 1.0 private/AbstractTable.qml"),
             QStringLiteral("ListCellDelegate 1.0 private/ListCellDelegate.qml"),
             QStringLiteral("ListRowDelegate 1.0 private/ListRowDelegate.qml"),
             QStringLiteral("TableCellDelegate 1.0 private/TableCellDelegate.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("ListTableView.qml"), QStringLiteral("YTableView.qml"), QStringLiteral("HeaderComponent.qml"),
          QStringLiteral("private/AbstractHeaderComponent.qml"), QStringLiteral("private/HeaderDelegate.qml"),
          QStringLiteral("private/AbstractTable.qml"), QStringLiteral("private/ListCellDelegate.qml"),
          QStringLiteral("private/ListRowDelegate.qml"), QStringLiteral("private/TableCellDelegate.qml")}},
    };
}

QString moduleDir(const char *uri)
{
    return QStringLiteral(VELMORA_QML_BUILD_DIR "/") + QString::fromLatin1(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString libraryPath(const Module &module)
{
    return moduleDir(module.uri) + QStringLiteral("/lib") + QLatin1String(module.library) + QStringLiteral(".so");
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot open %1>").arg(path)};
    const QByteArray content = file.readAll();
    // Every line ends with a line feed, the last one included.
    if (!content.endsWith('\n'))
        return {QStringLiteral("<no final line feed>")};
    QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

void addModuleRows()
{
    QTest::addColumn<int>("index");
    const QList<Module> all = modules();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).uri) << i;
}
}

class PackagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void qmldirOnDisk_data() { addModuleRows(); }
    void qmldirOnDisk()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        QCOMPARE(readLines(moduleDir(module.uri) + QStringLiteral("/qmldir")), module.qmldir);
    }

    void qmldirInResources_data() { addModuleRows(); }
    void qmldirInResources()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        QLibrary library(libraryPath(module));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        const QString folder = QStringLiteral(":/qt/qml/") + QString::fromLatin1(module.uri).replace(QLatin1Char('.'), QLatin1Char('/'));
        QCOMPARE(readLines(folder + QStringLiteral("/qmldir")), module.qmldir);
        for (const QString &file : module.files)
            QVERIFY2(QFile::exists(folder + QLatin1Char('/') + file), qPrintable(file));
    }

    void pluginMetaData_data() { addModuleRows(); }
    void pluginMetaData()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        QPluginLoader loader(libraryPath(module));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(), QLatin1String(module.interfaceId));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QLatin1String(module.className));
        // The module URI travels as an extra field of the metadata (moc's -M option).
        QCOMPARE(metaData.value(QStringLiteral("uri")).toArray(), QJsonArray{QLatin1String(module.uri)});
    }

    void entryPoints_data() { addModuleRows(); }
    void entryPoints()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        QLibrary library(libraryPath(module));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // A C++ function without arguments: its symbol is the mangled name.
        const QByteArray function = "qml_register_types_" + QByteArray(module.uri).replace('.', '_');
        const QByteArray symbol = "_Z" + QByteArray::number(function.size()) + function + 'v';
        QVERIFY2(library.resolve(symbol.constData()), symbol.constData());
        QVERIFY(library.resolve("qt_plugin_query_metadata_v2"));

        // One plugin object until it is deleted, then a new one.
        QPluginLoader loader(libraryPath(module));
        QObject *first = loader.instance();
        QVERIFY(first);
        QCOMPARE(loader.instance(), first);
        QCOMPARE(first->metaObject()->className(), module.className);
        delete first;
        using InstanceFunction = QObject *(*)();
        auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
        QVERIFY(instance);
        QObject *second = instance();
        QVERIFY(second);
        QCOMPARE(instance(), second);
        delete second;
    }
};

QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"
