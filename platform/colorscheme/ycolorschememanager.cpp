/*
 * Creates the manager on demand; the guarded pointer turns null when the application deletes it,
 * so a later instance() call makes another.
 */
#include "ycolorschememanager.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QPointer<YColorSchemeManager> s_instance;
}

YColorSchemeManager::YColorSchemeManager(QObject *parent)
    : QObject(parent)
{
}

YColorSchemeManager::~YColorSchemeManager() = default;

YColorSchemeManager *YColorSchemeManager::instance()
{
    if (!s_instance)
        s_instance = new YColorSchemeManager(QCoreApplication::instance());
    return s_instance;
}
