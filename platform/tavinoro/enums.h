#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Enum holders: QML reaches the values as Tavinoro.MessageType.Warning and so on.

// How important or how good the news is that a message carries.
class MessageType : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageType)
    QML_UNCREATABLE("MessageType only holds an enum")

public:
    enum Type { Information, Positive, Warning, Error };
    Q_ENUM(Type)

private:
    using QObject::QObject;
};

// Wishes of an action about how action bars show it; combined with `|`, tested with `&`.
class DisplayHint : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DisplayHint)
    QML_UNCREATABLE("DisplayHint only holds flags")

public:
    enum Hint {
        NoPreference = 0,
        IconOnly = 1,
        KeepVisible = 2,
        AlwaysHide = 4,
        HideChildIndicator = 8,
    };
    Q_DECLARE_FLAGS(Hints, Hint)
    Q_FLAG(Hints)

private:
    using QObject::QObject;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayHint::Hints)

// How a page row shows the bar above its pages, and which navigation buttons that bar has.
class ApplicationHeaderStyle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationHeaderStyle)
    QML_UNCREATABLE("ApplicationHeaderStyle only holds enums")

public:
    // Auto is ToolBar here: a bar above each shown page with its title and actions.
    enum Status { Auto, ToolBar, None };
    Q_ENUM(Status)

    enum NavigationButton {
        NoNavigationButtons = 0,
        ShowBackButton = 1,
    };
    Q_DECLARE_FLAGS(NavigationButtons, NavigationButton)
    Q_FLAG(NavigationButtons)

private:
    using QObject::QObject;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ApplicationHeaderStyle::NavigationButtons)
