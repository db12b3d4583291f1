import QtQuick
import org.ovo.velmora.impl as Impl

// The line between two form rows. It fades out while either row next to it shows hover,
// press or keyboard-focus feedback, so that the highlighted row reads as one block.
Impl.FormDelegateSeparator {}
