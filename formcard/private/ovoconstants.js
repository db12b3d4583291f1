.pragma library

// What the About pages say of the maker: its web addresses, its bug-report address and the
// texts of its own page. Placeholders, to be replaced by the real ones in one place. The
// pages look the texts up in the translation domain "vel-mora6".

var homepage = "https://ovo.example.org/"
var getInvolvedUrl = "https://community.ovo.example.org/get-involved/"
var donateUrl = "https://ovo.example.org/donate/"
var developerDocumentationUrl = "https://develop.ovo.example.org/docs/"
// Followed by "/u/" and the person's user name.
var storeUrl = "https://store.ovo.example.org"
// Ends in "/": the report form's path follows.
var bugTrackerUrl = "https://bugs.ovo.example.org/"
// Applications that give this as their bug address are sent to the tracker instead.
var bugReportEmail = "submit@bugs.ovo.example.org"
var associationName = "Ovo Association"
var associationUrl = "https://association.ovo.example.org/"

var presentationText = "Ovo is a community of people who make free software together: a desktop, "
    + "applications for computers and phones, and the frameworks they are built on.\n\n"
    + "Ovo is a cooperative open to everyone. Whoever wants to take part is welcome, whatever they "
    + "can offer."

var reportBugsText = "Software can always be made better, and the Ovo team is ready to do so. You can "
    + "help by telling us when something does not work as it should.\n\n"
    + "Ovo keeps a bug tracking system, which the button below opens. For a problem in one program, "
    + "use the Report a Bug entry of that program's own About page.\n\n"
    + "Suggestions are welcome too: report them in the same system with the severity \"Wishlist\"."

var joinUsText = "You do not have to be a developer to join Ovo. You can translate the programs into "
    + "your language, draw graphics, make themes and sounds, or write and improve documentation."

// %1: the association's name.
var supportUsText = "Ovo software is and will stay free of charge, but making it is not.\n\n"
    + "%1, a non-profit organisation, represents the community in legal and financial matters.\n\n"
    + "Donations pay back what contributors spend, and pay for legal support and for the meetings "
    + "where the community works together.\n\n"
    + "If you would like to support this work, please consider a donation.\n\n"
    + "Thank you very much."
