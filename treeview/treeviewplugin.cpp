#include "treeviewplugin.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQuickStyle>
#include <QtQml/qqml.h>

Q_LOGGING_CATEGORY(lcTreeView, "org.ovo.velmora.treeview")

namespace {
// The style name comes from the environment, the command line or a configuration file and
// picks which code gets loaded: only a bare folder name may select a folder.
bool isPlainStyleName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && name != QLatin1String("..");
}
}

TreeViewPlugin::TreeViewPlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
    , styleSearchList{QString()}
{
}

void TreeViewPlugin::registerTypes(const char *uri)
{
    const QString style = QQuickStyle::name();
    if (isPlainStyleName(style) && hasLocalModuleFolder()
        && QFile::exists(localModulePath(QStringLiteral("styles/") + style))
        && !styleSearchList.contains(style)) {
        styleSearchList.prepend(style);
    }

    const QUrl url = styledComponentUrl(QStringLiteral("TreeViewDecoration.qml"));
    if (url.isRelative())
        qCWarning(lcTreeView, "qmlRegisterType requires absolute URLs.");
    else
        qmlRegisterType(url, uri, 1, 0, "TreeViewDecoration");
    qmlProtectModule(uri, 1);
}

QUrl TreeViewPlugin::styledComponentUrl(const QString &fileName) const
{
    // Without a local folder every test would look under the file system's root.
    if (hasLocalModuleFolder()) {
        for (const QString &style : styleSearchList) {
            const QString path = QStringLiteral("styles/") + style + QLatin1Char('/') + fileName;
            if (QFile::exists(localModulePath(path)))
                return QUrl(moduleUrlText(path), QUrl::TolerantMode);
        }
    }
    return QUrl(moduleUrlText(fileName), QUrl::TolerantMode);
}

QString TreeViewPlugin::localModulePath(const QString &path) const
{
    return moduleFolderUrl().toLocalFile() + QLatin1Char('/') + path;
}

QString TreeViewPlugin::moduleUrlText(const QString &path) const
{
    return moduleFolderUrl().toString() + QLatin1Char('/') + path;
}

bool TreeViewPlugin::hasLocalModuleFolder() const
{
    return !moduleFolderUrl().toLocalFile().isEmpty();
}

// The type is registered from the files of the folder the engine found the module in, and
// left unregistered when the plugin was loaded without one: only baseUrl() tells either, so
// this is its one use, deprecated since 6.3 for plugins whose qmldir names their types.
QUrl TreeViewPlugin::moduleFolderUrl() const
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return baseUrl();
    QT_WARNING_POP
}
