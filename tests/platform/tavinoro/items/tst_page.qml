import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 300
    height: 200

    Component {
        id: scrollablePage
        Tavinoro.ScrollablePage {
            property alias content: content
            width: 300
            height: 200
            Rectangle {
                id: content
                implicitHeight: 500
            }
            Timer {}
        }
    }

    Component {
        id: layer
        QtObject {
            property int closes: 0
            function close() {
                ++closes
            }
        }
    }

    Component {
        id: plainPage
        Tavinoro.Page {}
    }

    TestCase {
        name: "Page"
        when: windowShown

        function test_scrollablePage() {
            const page = createTemporaryObject(scrollablePage, root)
            const flickable = page.flickable
            compare(page.content.parent, flickable.contentItem)
            compare(page.content.width, flickable.width)
            compare(flickable.width, page.availableWidth)
            compare(flickable.contentHeight, 500)
            verify(flickable.clip)
            page.width = 250
            compare(page.content.width, page.availableWidth)
            flickable.contentY = 100
            compare(page.content.mapToItem(flickable, 0, 0).y, -100)
        }

        function test_pagePadding() {
            const page = createTemporaryObject(plainPage, root)
            compare(page.padding, Tavinoro.Units.gridUnit)
            compare(page.actions.length, 0)
        }

        function test_closeDialogClosesTheLayer() {
            const page = createTemporaryObject(plainPage, root)
            const dialogLayer = createTemporaryObject(layer, root)
            page.closeDialog()
            page.__dialogLayer = dialogLayer
            page.closeDialog()
            compare(dialogLayer.closes, 1)
        }

        function test_backRequested() {
            const page = createTemporaryObject(plainPage, root)
            let seen = null
            page.backRequested.connect(event => { seen = event; event.accepted = true })
            const event = { accepted: false }
            page.backRequested(event)
            compare(seen, event)
            verify(event.accepted)
        }
    }
}
