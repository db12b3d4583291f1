import QtQuick
import org.ovo.velmora.formcard

// The maker's page under its former name.
AboutOvoPage {
    Component.onCompleted: console.warn("AboutOvo is deprecated, use AboutOvoPage instead")
}
