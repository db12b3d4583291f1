import QtQuick
import org.ovo.velmora.formcard as FormCard

// The maker's About page.
FormCard.AboutOvoPage {
    // Rendered whole: the gallery reads the page's height from here.
    contentHeight: flickable.contentHeight
}
