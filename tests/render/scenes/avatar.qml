import QtQuick
import org.ovo.velmora.components
import "common"

// Initials in the colour a name gives, a picture, an icon for a name without letters, and
// the modes that choose between them.
Scene {
    height: 320

    StateGrid {
        columns: 6
        fillCells: false
        cells: [
            { name: "Alice Martin" },
            { name: "Élodie Durand" },
            { name: "mary ann lee" },
            { name: "Иван Петров" },
            { name: "#general" },
            { name: "", iconSource: "avatar-default-symbolic" },
            { name: "Alice Martin", iconSource: "avatar-default-symbolic", initialsMode: Avatar.InitialsMode.UseIcon },
            { name: "Portrait", source: Qt.resolvedUrl("common/portrait.png") },
            { name: "Portrait", source: Qt.resolvedUrl("common/portrait.png"), imageMode: Avatar.ImageMode.AlwaysShowInitials },
            { name: "Ken", color: "#ff9800" },
            { name: "Grace Hopper", color: "#202020", initialsColor: "#ffd700" },
            { name: "Big", width: 96, height: 96 },
            { name: "Wide Avatar", width: 96, height: 48 },
            { name: "Tall Avatar", width: 40, height: 80 },
            { name: "Tiny", width: 14, height: 14 },
            { name: "No picture", imageMode: Avatar.ImageMode.AlwaysShowImage },
            { name: "Light", color: "#ffffff", iconSource: "avatar-default-symbolic", initialsMode: Avatar.InitialsMode.UseIcon },
            { name: "42", iconSource: "avatar-default-symbolic" },
        ]
        delegate: Component {
            Avatar {}
        }
    }
}
