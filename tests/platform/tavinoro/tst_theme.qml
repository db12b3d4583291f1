import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 200
    height: 200

    Component {
        id: nestedSets
        Item {
            property alias middle: middle
            property alias inner: inner
            property alias own: own
            Tavinoro.Theme.colorSet: Tavinoro.Theme.View
            Tavinoro.Theme.inherit: false
            Item {
                id: middle
                Item {
                    id: inner
                    property color background: Tavinoro.Theme.backgroundColor
                }
                Item {
                    id: own
                    Tavinoro.Theme.colorSet: Tavinoro.Theme.Button
                    Tavinoro.Theme.inherit: false
                    property color background: Tavinoro.Theme.backgroundColor
                }
            }
        }
    }

    Component {
        id: overrideParent
        Item {
            property alias child: child
            Tavinoro.Theme.highlightColor: "#123456"
            Item {
                id: child
                property color highlight: Tavinoro.Theme.highlightColor
            }
        }
    }

    Component {
        id: popupOwner
        Item {
            property alias popup: popup
            property alias content: content
            Tavinoro.Theme.colorSet: Tavinoro.Theme.Complementary
            Tavinoro.Theme.inherit: false
            QQC2.Popup {
                id: popup
                Item {
                    id: content
                    property color background: Tavinoro.Theme.backgroundColor
                }
            }
        }
    }

    Component {
        id: plainItem
        Item {
            property color background: Tavinoro.Theme.backgroundColor
        }
    }

    Component {
        id: setHolder
        Item {
            Tavinoro.Theme.inherit: false
        }
    }

    TestCase {
        name: "Theme"
        when: windowShown

        function cleanup() {
            Tavinoro.ColorScheme.reset()
        }

        function schemeColor(set, role) {
            return Tavinoro.ColorScheme.color(set, role)
        }

        function test_childrenInheritTheSet() {
            const tree = createTemporaryObject(nestedSets, root)
            compare(tree.inner.Tavinoro.Theme.colorSet, Tavinoro.Theme.View)
            compare(tree.inner.background, schemeColor(Tavinoro.Theme.View, "backgroundColor"))
            compare(tree.own.background, schemeColor(Tavinoro.Theme.Button, "backgroundColor"))
            tree.Tavinoro.Theme.colorSet = Tavinoro.Theme.Window
            compare(tree.inner.background, schemeColor(Tavinoro.Theme.Window, "backgroundColor"))
            compare(tree.own.background, schemeColor(Tavinoro.Theme.Button, "backgroundColor"))
        }

        function test_inheritFalseKeepsOwnSet() {
            const tree = createTemporaryObject(nestedSets, root)
            tree.own.Tavinoro.Theme.inherit = true
            compare(tree.own.background, schemeColor(Tavinoro.Theme.View, "backgroundColor"))
            tree.own.Tavinoro.Theme.inherit = false
            compare(tree.own.background, schemeColor(Tavinoro.Theme.Button, "backgroundColor"))
        }

        function test_writtenColourHoldsForDescendants() {
            const tree = createTemporaryObject(overrideParent, root)
            compare(tree.child.highlight, "#123456")
            tree.Tavinoro.Theme.highlightColor = undefined
            compare(tree.child.highlight, schemeColor(Tavinoro.Theme.Window, "highlightColor"))
        }

        function test_reparentingFollowsNewAncestor() {
            const tree = createTemporaryObject(nestedSets, root)
            const item = createTemporaryObject(plainItem, root)
            compare(item.background, schemeColor(Tavinoro.Theme.Window, "backgroundColor"))
            item.parent = tree.middle
            compare(item.background, schemeColor(Tavinoro.Theme.View, "backgroundColor"))
        }

        function test_itemCreatedBeforeItsAncestorGetsATheme() {
            const holder = createTemporaryObject(plainItem, root)
            const item = createTemporaryObject(plainItem, holder)
            compare(item.background, schemeColor(Tavinoro.Theme.Window, "backgroundColor"))
            holder.Tavinoro.Theme.inherit = false
            holder.Tavinoro.Theme.colorSet = Tavinoro.Theme.Selection
            compare(item.background, schemeColor(Tavinoro.Theme.Selection, "backgroundColor"))
        }

        function test_parentedAfterCreation() {
            // Views create delegates first and parent them afterwards.
            const tree = createTemporaryObject(nestedSets, root)
            const detached = createTemporaryObject(setHolder, null)
            const item = createTemporaryObject(plainItem, detached)
            detached.Tavinoro.Theme.inherit = true
            compare(item.background, schemeColor(Tavinoro.Theme.Window, "backgroundColor"))
            detached.parent = tree.middle
            compare(item.background, schemeColor(Tavinoro.Theme.View, "backgroundColor"))
        }

        function test_popupContentInheritsFromThePopupsParent() {
            const owner = createTemporaryObject(popupOwner, root)
            owner.popup.open()
            tryCompare(owner.popup, "opened", true)
            compare(owner.content.background, schemeColor(Tavinoro.Theme.Complementary, "backgroundColor"))
            owner.popup.Tavinoro.Theme.inherit = false
            owner.popup.Tavinoro.Theme.colorSet = Tavinoro.Theme.Tooltip
            compare(owner.content.background, schemeColor(Tavinoro.Theme.Tooltip, "backgroundColor"))
            owner.popup.close()
        }

        function test_schemeChangesReachBindings() {
            const tree = createTemporaryObject(nestedSets, root)
            Tavinoro.ColorScheme.setColor(Tavinoro.Theme.View, "backgroundColor", "#010203")
            compare(tree.inner.background, "#010203")
            Tavinoro.ColorScheme.setDark(true)
            compare(tree.inner.background, schemeColor(Tavinoro.Theme.View, "backgroundColor"))
            verify(Tavinoro.ColorUtils.brightnessForColor(tree.inner.background) === Tavinoro.ColorUtils.Dark)
        }

        function test_frameContrastCanBeReplaced() {
            const tree = createTemporaryObject(nestedSets, root)
            const own = tree.own.Tavinoro.Theme.frameContrast
            Tavinoro.ColorScheme.setFrameContrast(0)
            compare(tree.own.Tavinoro.Theme.frameContrast, 0)
            Tavinoro.ColorScheme.setFrameContrast(2)
            compare(tree.own.Tavinoro.Theme.frameContrast, 1)
            Tavinoro.ColorScheme.reset()
            compare(tree.own.Tavinoro.Theme.frameContrast, own)
        }

        function test_smallFontIsSmaller() {
            const item = createTemporaryObject(plainItem, root)
            verify(item.Tavinoro.Theme.smallFont.pointSize < item.Tavinoro.Theme.defaultFont.pointSize)
        }
    }

    TestCase {
        name: "ColorUtils"
        when: windowShown

        function test_tintWithAlpha_data() {
            return [
                { tag: "alpha0", base: "#336699", tint: "#ff0000", alpha: 0, expected: "#336699" },
                { tag: "alpha1", base: "#336699", tint: "#ff0000", alpha: 1, expected: "#ff0000" },
                { tag: "half", base: "#000000", tint: "#ffffff", alpha: 0.5, expected: Qt.rgba(0.5, 0.5, 0.5, 1) },
                { tag: "translucentTint", base: "#000000", tint: Qt.rgba(1, 1, 1, 0.5), alpha: 1, expected: Qt.rgba(0.5, 0.5, 0.5, 1) },
                { tag: "transparentBase", base: "transparent", tint: "#ff0000", alpha: 0.3, expected: Qt.rgba(1, 0, 0, 0.3) },
            ]
        }

        function test_tintWithAlpha(data) {
            const result = Tavinoro.ColorUtils.tintWithAlpha(data.base, data.tint, data.alpha)
            verify(Math.abs(result.r - Qt.color(data.expected).r) < 0.01, "red " + result)
            verify(Math.abs(result.g - Qt.color(data.expected).g) < 0.01, "green " + result)
            verify(Math.abs(result.b - Qt.color(data.expected).b) < 0.01, "blue " + result)
            verify(Math.abs(result.a - Qt.color(data.expected).a) < 0.01, "alpha " + result)
        }

        function test_interpolationAndBrightness() {
            compare(Tavinoro.ColorUtils.linearInterpolation("#000000", "#ffffff", 0), "#000000")
            compare(Tavinoro.ColorUtils.linearInterpolation("#000000", "#ffffff", 1), "#ffffff")
            compare(Tavinoro.ColorUtils.brightnessForColor("#f0f0f0"), Tavinoro.ColorUtils.Light)
            compare(Tavinoro.ColorUtils.brightnessForColor("#101010"), Tavinoro.ColorUtils.Dark)
        }
    }

    Component {
        id: metricsUser
        Item {
            implicitWidth: Tavinoro.Units.gridUnit * 2 + Tavinoro.Units.smallSpacing
            implicitHeight: Tavinoro.Settings.tabletMode ? Tavinoro.Units.largeSpacing : Tavinoro.Units.mediumSpacing
        }
    }

    TestCase {
        name: "UnitsAndSettings"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        function test_bindingsFollowChanges() {
            const item = createTemporaryObject(metricsUser, root)
            Tavinoro.Units.gridUnit = 18
            Tavinoro.Units.smallSpacing = 4
            compare(item.implicitWidth, 40)
            Tavinoro.Settings.tabletMode = true
            compare(item.implicitHeight, Tavinoro.Units.largeSpacing)
            Tavinoro.Settings.tabletMode = false
            compare(item.implicitHeight, Tavinoro.Units.mediumSpacing)
        }

        function test_spacingsFollowTheGridUnit() {
            const before = Tavinoro.Units.largeSpacing
            Tavinoro.Units.gridUnit = Tavinoro.Units.gridUnit * 3
            verify(Tavinoro.Units.largeSpacing > before)
            verify(Tavinoro.Units.smallSpacing < Tavinoro.Units.mediumSpacing)
            verify(Tavinoro.Units.mediumSpacing < Tavinoro.Units.largeSpacing)
            compare(Tavinoro.Units.smallSpacing, Math.round(Tavinoro.Units.smallSpacing))
        }

        function test_iconSizesAreOrdered() {
            const sizes = Tavinoro.Units.iconSizes
            verify(sizes.small < sizes.smallMedium && sizes.smallMedium < sizes.medium
                   && sizes.medium < sizes.large && sizes.large < sizes.huge)
            sizes.large = 50
            compare(sizes.large, 50)
        }
    }
}
