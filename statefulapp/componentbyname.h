#pragma once

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QUrl>

// Qt 6.4 can make a component only from a file or from a document's text, not from a module
// URI and a type name (Qt.createComponent(uri, typeName), QQmlComponent(engine, uri, typeName)
// and QQmlApplicationEngine::loadFromModule came with 6.5). A document that imports the module
// and holds one object of the type stands in: its object is an instance of the type, so
// required properties and createObject() work on it, and a missing module or type leaves the
// component in the error state with the engine's reason.
//
// Header-only, for the QML modules and the start-up library alike.
namespace VelmoraComponentByName {

inline bool isIdentifier(QStringView text)
{
    if (text.isEmpty() || !(text.front().isLetter() || text.front() == QLatin1Char('_')))
        return false;
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    }
    return true;
}

// Dotted identifiers: "org.ovo.velmora.formcard".
inline bool isModuleUri(QStringView uri)
{
    if (uri.isEmpty())
        return false;
    for (const QStringView part : uri.split(QLatin1Char('.'))) {
        if (!isIdentifier(part))
            return false;
    }
    return true;
}

// An identifier that starts with an upper-case letter: "AboutPage".
inline bool isTypeName(QStringView typeName)
{
    return isIdentifier(typeName) && typeName.front().isUpper();
}

// Only names are ever written into the document: anything else could make it something else.
inline bool isValid(QStringView uri, QStringView typeName)
{
    return isModuleUri(uri) && isTypeName(typeName);
}

// Outside every module's folder, so that the document sees no module's internal types.
inline QUrl documentUrl(QStringView uri, QStringView typeName)
{
    if (!isValid(uri, typeName)) {
        return QUrl(QStringLiteral("qrc:/velmora/by-name/invalid/")
                    + QString::fromLatin1(QUrl::toPercentEncoding(uri.toString() + QLatin1Char(' ') + typeName.toString())));
    }
    return QUrl(QStringLiteral("qrc:/velmora/by-name/%1/%2").arg(uri, typeName));
}

// "import <uri>\n<typeName> {}\n"; empty when the names are not a module URI and a type name.
inline QByteArray document(QStringView uri, QStringView typeName)
{
    if (!isValid(uri, typeName))
        return {};
    return "import " + uri.toUtf8() + '\n' + typeName.toUtf8() + " {}\n";
}

// A component of the type: ready, or in the error state with the reason. Names that are not a
// module URI and a type name give an error component ("File is empty") that makes nothing.
inline QQmlComponent *createComponent(QQmlEngine *engine, QStringView uri, QStringView typeName,
                                      QObject *parent = nullptr)
{
    auto *component = new QQmlComponent(engine, parent);
    component->setData(document(uri, typeName), documentUrl(uri, typeName));
    return component;
}

} // namespace VelmoraComponentByName
