#pragma once

#include <QQmlExtensionPlugin>
#include <QStringList>
#include <QUrl>

// Registers TreeViewDecoration from the folder of the application's Qt Quick Controls style
// when the module ships a variant for it, else from the module's own file.
class TreeViewPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid_old)

public:
    explicit TreeViewPlugin(QObject *parent = nullptr);

    void registerTypes(const char *uri) override;

private:
    // The file from the first style folder of styleSearchList that holds it, else the
    // module folder's file.
    QUrl styledComponentUrl(const QString &fileName) const;
    QString localModulePath(const QString &path) const;
    QString moduleUrlText(const QString &path) const;
    // Whether the module was loaded from local files, so that existence tests mean anything.
    bool hasLocalModuleFolder() const;
    // The folder the engine loaded the module from; empty without one.
    QUrl moduleFolderUrl() const;

    // Style folder names, most specific first; the empty name stands for the module folder.
    QStringList styleSearchList;
};
