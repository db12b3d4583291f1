#include "defaulttavinoroapplication.h"

DefaultTavinoroApplication::DefaultTavinoroApplication(QObject *parent)
    : AbstractTavinoroApplication(parent)
{
    // The base's own: this class's override would read the settings a second time.
    AbstractTavinoroApplication::setupActions();
    readSettings();
}

DefaultTavinoroApplication::~DefaultTavinoroApplication() = default;

void DefaultTavinoroApplication::setupActions()
{
    AbstractTavinoroApplication::setupActions();
    readSettings();
}
