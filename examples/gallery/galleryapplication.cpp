/*
 * Makes the gallery's application object and hands that same object to QML as its singleton. The
 * constructor records it in s_instance, so it has to run before QML first calls create().
 */
#include "galleryapplication.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace {
// Turns null by itself when the object is destroyed.
QPointer<GalleryApplication> s_instance;
}

GalleryApplication::GalleryApplication(bool rendering, QObject *parent)
    : AbstractTavinoroApplication(parent)
    , m_rendering(rendering)
{
    setupActions();
    readSettings();
    s_instance = this;
}

GalleryApplication::~GalleryApplication() = default;

bool GalleryApplication::rendering() const
{
    return m_rendering;
}

GalleryApplication *GalleryApplication::create(QQmlEngine *, QJSEngine *)
{
    // Owned by main(), not by the engine.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}
