#pragma once

#include <abstracttavinoroapplication.h>

#include <QtQml/qqmlregistration.h>

// The application object of a window that was given none: the standard actions with the
// user's shortcuts. One per QML engine, owned by it.
class DefaultTavinoroApplication : public AbstractTavinoroApplication
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DefaultTavinoroApplication(QObject *parent = nullptr);
    ~DefaultTavinoroApplication() override;

    void setupActions() override;
};
