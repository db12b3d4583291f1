import QtQuick
import org.ovo.tavinoro as Tavinoro

// One page of a CategorizedSettings, named for its defaultPage. The settings' page row and
// page pool are found by the names CategorizedSettings gives them.
Tavinoro.PagePoolAction {
    required property string actionName

    pageStack: _stack // qmllint disable unqualified
    pagePool: _pool // qmllint disable unqualified
    basePage: _stack.initialPage // qmllint disable unqualified
    checkable: false
}
