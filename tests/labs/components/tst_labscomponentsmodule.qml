import QtQuick
import QtTest
import org.ovo.velmora.components as Components
import org.ovo.velmora.labs.components as Labs

// The media module serves four types of the components module, and its name utilities, under
// its own URI: the same types, not look-alikes.
Item {
    id: root

    width: 400
    height: 300

    Component {
        id: labsAvatar
        Labs.Avatar { name: "Ada Lovelace" }
    }
    Component {
        id: componentsAvatar
        Components.Avatar { name: "Ada Lovelace" }
    }
    Component {
        id: labsBanner
        Labs.Banner { text: "Saved" }
    }
    Component {
        id: componentsBanner
        Components.Banner { text: "Saved" }
    }
    Component {
        id: labsSearchPopupField
        Labs.SearchPopupField {}
    }
    Component {
        id: componentsSearchPopupField
        Components.SearchPopupField {}
    }
    Component {
        id: labsBackground
        Labs.DialogRoundedBackground {}
    }
    Component {
        id: componentsBackground
        Components.DialogRoundedBackground {}
    }
    Component {
        id: entry
        Labs.AlbumModelItem {}
    }

    TestCase {
        name: "LabsComponentsModule"
        when: windowShown

        function test_sameTypesAsTheComponentsModule_data() {
            return [
                { tag: "Avatar", labs: labsAvatar, components: componentsAvatar },
                { tag: "Banner", labs: labsBanner, components: componentsBanner },
                { tag: "SearchPopupField", labs: labsSearchPopupField, components: componentsSearchPopupField },
                { tag: "DialogRoundedBackground", labs: labsBackground, components: componentsBackground },
            ]
        }

        // Same members with the same values: the file is the same.
        function test_sameTypesAsTheComponentsModule(data) {
            const ours = createTemporaryObject(data.labs, root)
            const theirs = createTemporaryObject(data.components, root)
            verify(ours && theirs)
            const names = Object.keys(theirs).filter(name => typeof theirs[name] !== "function").sort()
            verify(names.length > 10)
            compare(Object.keys(ours).filter(name => typeof ours[name] !== "function").sort(), names)
            for (const name of names) {
                const value = theirs[name]
                if (value === null || typeof value !== "object")
                    compare(ours[name], value, name)
            }
            compare(ours.implicitWidth, theirs.implicitWidth)
            compare(ours.implicitHeight, theirs.implicitHeight)
        }

        function test_avatarUsesTheNameUtilities() {
            const avatar = createTemporaryObject(labsAvatar, root)
            compare(avatar.color, Labs.NameUtils.colorsFromString("Ada Lovelace"))
        }

        function test_nameUtilities_data() {
            return [
                { tag: "two words", name: "Ada Lovelace" },
                { tag: "one word", name: "Grace" },
                { tag: "a number", name: "1234" },
                { tag: "empty", name: "" },
            ]
        }

        function test_nameUtilities(data) {
            compare(Labs.NameUtils.initialsFromString(data.name), Components.NameUtils.initialsFromString(data.name))
            compare(Labs.NameUtils.colorsFromString(data.name), Components.NameUtils.colorsFromString(data.name))
            compare(Labs.NameUtils.isStringUnsuitableForInitials(data.name),
                    Components.NameUtils.isStringUnsuitableForInitials(data.name))
        }

        // Registered again under this URI: an instance of its own.
        function test_nameUtilitiesRegisteredHere() {
            verify(Labs.NameUtils !== Components.NameUtils)
            compare(Labs.NameUtils.initialsFromString("Ada Lovelace"), "AL")
        }

        function test_albumEntryDefaults() {
            const item = createTemporaryObject(entry, root)
            compare(Labs.AlbumModelItem.Image, 0)
            compare(Labs.AlbumModelItem.Video, 1)
            compare(item.type, Labs.AlbumModelItem.Image)
            compare(item.source, "")
            compare(item.tempSource, "")
            compare(item.caption, "")
            compare(item.sourceWidth, 0)
            compare(item.sourceHeight, 0)
        }
    }
}
