#pragma once

#include <QObject>

// Tells when the application font changes (QGuiApplication's own signal is deprecated in
// favour of the event).
class FontWatcher : public QObject
{
    Q_OBJECT

public:
    static FontWatcher *instance();

Q_SIGNALS:
    void fontChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
