#pragma once

#include "ycolorscheme_export.h"

#include <QObject>

// The process's colour-scheme manager. Here it only exists: the framework's Theme takes its
// colours from the application palette, which follows the platform.
class YCOLORSCHEME_EXPORT YColorSchemeManager : public QObject
{
    Q_OBJECT

public:
    ~YColorSchemeManager() override;

    // Made on the first call, with the application object as parent when there is one.
    static YColorSchemeManager *instance();

private:
    explicit YColorSchemeManager(QObject *parent);
};
