import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 300

    TestCase {
        id: testCase

        name: "Heading"
        when: windowShown

        Component {
            id: headingComponent
            Tavinoro.Heading { text: "Title" }
        }

        function test_defaultLevelIsOne() {
            const heading = createTemporaryObject(headingComponent, root)
            compare(heading.level, 1)
            compare(heading.type, Tavinoro.Heading.Normal)
        }

        function test_lowerLevelsAreLarger() {
            const heading = createTemporaryObject(headingComponent, root)
            const base = Tavinoro.Theme.defaultFont.pointSize
            let previous = Infinity
            for (let level = 1; level <= 5; ++level) {
                heading.level = level
                verify(heading.font.pointSize < previous, "level " + level + " is smaller than the one before")
                verify(heading.font.pointSize >= base, "level " + level + " is at least the body text size")
                previous = heading.font.pointSize
            }
            // The smallest heading is body-sized.
            compare(heading.font.pointSize, base)
        }

        function test_levelsBeyondTheRangeClamp_data() {
            return [
                { tag: "below", level: 0, same: 1 },
                { tag: "above", level: 9, same: 5 },
            ]
        }

        function test_levelsBeyondTheRangeClamp(data) {
            const heading = createTemporaryObject(headingComponent, root, { level: data.same })
            const expected = heading.font.pointSize
            heading.level = data.level
            compare(heading.font.pointSize, expected)
        }

        function test_typeChangesWeight_data() {
            return [1, 3].map(level => ({ tag: "level " + level, level: level }))
        }

        function test_typeChangesWeight(data) {
            const heading = createTemporaryObject(headingComponent, root, { level: data.level })
            const normal = heading.font.weight
            heading.type = Tavinoro.Heading.Primary
            verify(heading.font.weight > normal, "primary is bolder")
            heading.type = Tavinoro.Heading.Secondary
            verify(heading.font.weight < normal, "secondary is lighter")
            verify(heading.color.a < 1, "secondary is faded")
        }
    }
}
