// Paging through an album of 1,000 images, one page after the other, against a plain
// horizontal ListView of image pages over the same entries.

#include "qmlbenchmark.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <ylocalizedcontext.h>

class AlbumBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    QTemporaryDir m_images;
    QString m_imageUrl;

    static constexpr int kEntries = 1000;

    // Pages through every entry, letting the view make and drop its pages at each step.
    void pageThrough(QObject *view)
    {
        QBENCHMARK {
            for (int index = 0; index < kEntries; ++index) {
                view->setProperty("currentIndex", index);
                QCoreApplication::processEvents();
            }
            view->setProperty("currentIndex", 0);
            QCoreApplication::processEvents();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_images.isValid());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_images.filePath(QStringLiteral("photo.png"));
        QVERIFY(image.save(path));
        m_imageUrl = QUrl::fromLocalFile(path).toString();
        setUpScene(QSize(800, 600));
        // The album's texts are looked up through the translation context, as in applications.
        engine->rootContext()->setContextObject(new YLocalizedContext(engine.get()));
    }
    void cleanupTestCase() { tearDownScene(); }

    void album()
    {
        const auto component = compile(
            "import QtQuick\nimport org.ovo.tavinoro as Tavinoro\nimport org.ovo.velmora.labs.components\n"
            "Item {\n"
            "    property string image\n"
            "    property list<AlbumModelItem> entries\n"
            "    property alias album: album\n"
            "    Tavinoro.ApplicationWindow { id: window; width: 800; height: 600; visible: true }\n"
            "    Component { id: entry; AlbumModelItem {} }\n"
            "    AlbumMaximizeComponent { id: album; parent: window.overlay }\n"
            "    Component.onCompleted: {\n"
            "        const list = []\n"
            "        for (let i = 0; i < 1000; ++i)\n"
            "            list.push(entry.createObject(this, { source: image, caption: \"Photo \" + i }))\n"
            "        entries = list\n"
            // Each entry added to the list tells its users: the album takes the full list once.
            "        album.model = entries\n"
            "        album.open()\n"
            "    }\n"
            "}\n");
        std::unique_ptr<QObject> root(component->createWithInitialProperties({{QStringLiteral("image"), m_imageUrl}}));
        QVERIFY(root);
        auto *album = root->property("album").value<QObject *>();
        QTRY_VERIFY(album->property("opened").toBool());
        QCOMPARE(album->property("currentIndex").toInt(), 0);
        pageThrough(album);
    }

    // Image shares decoded pictures through the pixmap cache; AnimatedImage, which the album's
    // pages use so that animations play, decodes each page's anew.
    void plainListView_data()
    {
        QTest::addColumn<QByteArray>("imageType");
        QTest::newRow("Image") << QByteArray("Image");
        QTest::newRow("AnimatedImage") << QByteArray("AnimatedImage");
    }
    void plainListView()
    {
        QFETCH(QByteArray, imageType);
        const auto component = compile(
            "import QtQuick\n"
            "ListView {\n"
            "    id: view\n"
            "    property string image\n"
            "    width: 800; height: 600\n"
            "    orientation: ListView.Horizontal\n"
            "    snapMode: ListView.SnapOneItem\n"
            "    highlightRangeMode: ListView.StrictlyEnforceRange\n"
            "    highlightMoveDuration: 0\n"
            "    model: 1000\n"
            "    delegate: Item {\n"
            "        required property int index\n"
            "        width: ListView.view.width; height: ListView.view.height\n"
            "        " + imageType + " { anchors.centerIn: parent; source: view.image; asynchronous: true;"
            " fillMode: Image.PreserveAspectFit }\n"
            "    }\n"
            "}\n");
        std::unique_ptr<QObject> view(component->createWithInitialProperties({{QStringLiteral("image"), m_imageUrl}}));
        QVERIFY(view);
        qobject_cast<QQuickItem *>(view.get())->setParentItem(window->contentItem());
        pageThrough(view.get());
    }
};

QTEST_MAIN(AlbumBenchmark)
#include "bench_album.moc"
