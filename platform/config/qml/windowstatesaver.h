#pragma once

#include <ysharedconfig.h>

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class YConfigGroup;

// Keeps the size and maximised state of the window it is declared in across runs, in the
// group `configGroupName` of the application's configuration:
//     ApplicationWindow { WindowStateSaver { configGroupName: "MainWindow" } }
// The state is restored once, when the saver is complete, and saved as it changes; it reaches
// the file when the window is hidden or the saver goes away. Without a group name nothing is
// restored or saved.
class WindowStateSaver : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(QString configGroupName READ configGroupName WRITE setConfigGroupName NOTIFY configGroupNameChanged FINAL)

public:
    explicit WindowStateSaver(QObject *parent = nullptr);
    ~WindowStateSaver() override;

    QString configGroupName() const;
    void setConfigGroupName(const QString &name);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void configGroupNameChanged();

private:
    YConfigGroup group() const;
    bool active() const;
    void restore();
    void applyPendingState();
    void saveSize();
    void saveState();
    void sync();

    QString m_groupName;
    QPointer<QWindow> m_window;
    YSharedConfig::Ptr m_config;
    bool m_restoreMaximized = false;
};
