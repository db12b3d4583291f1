import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

Tavinoro.Page {
    QQC2.Label {
        text: "Connections"
    }
}
