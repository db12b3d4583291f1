// The module's registration, written out so that its order is fixed: Qt's generated function
// orders types by its own rule. The generator still writes the type description file.

#include "androidintegrationsingleton.h"
#include "infinitecalendarviewmodel.h"
#include "monthmodel.h"
#include "yearmodel.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

namespace
{
const char kUri[] = "org.ovo.velmora.dateandtime";
}

Q_DECL_EXPORT void qml_register_types_org_ovo_velmora_dateandtime()
{
    qmlRegisterTypesAndRevisions<AndroidIntegrationSingleton>(kUri, 1);
    qmlRegisterTypesAndRevisions<InfiniteCalendarViewModel>(kUri, 1);
    qmlRegisterAnonymousType<QAbstractItemModel, 254>(kUri, 1);
    qRegisterMetaType<InfiniteCalendarViewModel::Scale>();
    qRegisterMetaType<InfiniteCalendarViewModel::Roles>();
    qmlRegisterTypesAndRevisions<MonthModel>(kUri, 1);
    qmlRegisterTypesAndRevisions<YearModel>(kUri, 1);
    qmlRegisterModule(kUri, 1, 0);
}

static const QQmlModuleRegistration registration(kUri, qml_register_types_org_ovo_velmora_dateandtime);
