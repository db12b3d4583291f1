import QtQuick
import org.ovo.velmora.formcard as FormCard

// The gallery's own About page, from the data main.cpp gives the application.
FormCard.AboutPage {
    // Rendered whole: the gallery reads the page's height from here.
    contentHeight: flickable.contentHeight
}
