import QtQuick
import org.ovo.velmora.impl as Impl

// The background of a form row: clear at rest, tinted with the text colour while the row is
// hovered, focused by keyboard or down. In a card that stands centred with rounded
// corners, the first and the last visible row round their outer corners with it.
Impl.FormDelegateBackground {}
