#include <QLoggingCategory>
#include <QQuickStyle>
#include <QtQml/qqml.h>

Q_LOGGING_CATEGORY(lcImpl, "org.ovo.velmora.impl")

namespace {
// The check and radio rows' indicators come in a light form for the styles they are drawn here
// for, exactly as those styles' check box and radio button look; in other styles the types of
// the qmldir hold the style's own controls. Registered as the library loads, before the module
// is imported and closed to further types.
void registerLightIndicators()
{
    const QString style = QQuickStyle::name();
    if (style != QLatin1String("Basic") && style != QLatin1String("org.ovo.calvan"))
        return;
    const QString folder = QStringLiteral("qrc:/qt/qml/org/ovo/velmora/impl/styles/Basic/");
    qmlRegisterType(QUrl(folder + QStringLiteral("CheckIndicator.qml")), "org.ovo.velmora.impl", 1, 0, "CheckIndicator");
    qmlRegisterType(QUrl(folder + QStringLiteral("RadioIndicator.qml")), "org.ovo.velmora.impl", 1, 0, "RadioIndicator");
}
} // namespace

Q_CONSTRUCTOR_FUNCTION(registerLightIndicators)
