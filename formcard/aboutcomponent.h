#pragma once

#include <yaboutcomponent.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the About page lists under "Libraries in use" (the platform, the application's own
// components, the frameworks, Qt and the packaging format) and the system report it copies.
// Stateless: every read and every copy looks at the application and the system anew.
class AboutComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Built afresh on every read.
    Q_PROPERTY(QList<YAboutComponent> components READ components CONSTANT FINAL)

public:
    explicit AboutComponent(QObject *parent = nullptr);
    ~AboutComponent() override;

    QList<YAboutComponent> components() const;

    // The application's name and version, one line per entry of `components`, the build ABI
    // and the kernel, to the clipboard.
    Q_INVOKABLE void copyToClipboard();
    Q_INVOKABLE void copyTextToClipboard(const QString &url);

    // The platform entry's name: the operating system's product name, followed by the
    // windowing platform in parentheses when that is X11 ("xcb") or Wayland.
    static QString platformEntryName(const QString &platformName, const QString &productName);
};
