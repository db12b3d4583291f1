#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class SettingsPrivate;

// The form factor the application runs in. Desktop defaults; the environment variables
// TAVINORO_MOBILE, TAVINORO_TABLET_MODE and TAVINORO_TOUCH ("1"/"true") start it otherwise,
// and every value can be switched at run time (tests do).
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY isMobileChanged FINAL)
    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(QString applicationWindowIcon READ applicationWindowIcon WRITE setApplicationWindowIcon NOTIFY applicationWindowIconChanged FINAL)

public:
    ~Settings() override;

    static Settings *instance();
    static Settings *create(class QQmlEngine *, class QJSEngine *);

    bool isMobile() const;
    void setIsMobile(bool value);
    bool tabletMode() const;
    void setTabletMode(bool value);
    bool hasTransientTouchInput() const;
    void setHasTransientTouchInput(bool value);
    QString applicationWindowIcon() const;
    void setApplicationWindowIcon(const QString &value);

    // Back to the start-up values.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void isMobileChanged();
    void tabletModeChanged();
    void hasTransientTouchInputChanged();
    void applicationWindowIconChanged();

private:
    // One instance for the process, shared by every engine: see instance().
    explicit Settings(QObject *parent);
    std::unique_ptr<SettingsPrivate> d;
};
