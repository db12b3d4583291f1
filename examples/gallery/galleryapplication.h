#pragma once

#include <abstracttavinoroapplication.h>

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The gallery's application object: the standard actions with the user's shortcuts, and
// whether the gallery only renders its pages.
class GalleryApplication : public AbstractTavinoroApplication
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Rendering pages to files: no window state is read or kept.
    Q_PROPERTY(bool rendering READ rendering CONSTANT FINAL)

public:
    GalleryApplication(bool rendering, QObject *parent);
    ~GalleryApplication() override;

    bool rendering() const;

    // The one object main() made, for QML.
    static GalleryApplication *create(QQmlEngine *, QJSEngine *);

private:
    bool m_rendering;
};
