import QtQuick
import org.ovo.velmora.impl as Impl

// The small direction arrow at the end of button-like form rows. Left and right swap in
// right-to-left applications; a direction other than the four shows nothing.
Impl.FormArrow {}
