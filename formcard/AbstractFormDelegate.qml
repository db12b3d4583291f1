import QtQuick
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// The base of form rows: as large as its content plus the rows' paddings, across the whole
// card, with the rows' feedback background. Subclasses and users give it its content item.
Impl.AbstractFormDelegate {
    id: root

    background: FormDelegateBackground {
        control: root
    }
}
