import QtQuick
import org.ovo.velmora.impl as Impl

// A slot that shows one item, made to fill it.
Impl.ContentItemLoader {}
