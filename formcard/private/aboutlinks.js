.pragma library

.import "ovoconstants.js" as Ovo

// The addresses the About pages open. Values put into an address are escaped; an e-mail
// address without a scheme opens as "mailto:".

// An application that names the maker's bug-report address is sent to the maker's tracker,
// with its product (the part of `productName` before "/"), its version and, for a name of
// exactly two parts, its component. Empty when there is no address.
function bugReportAddress(bugAddress, productName, version) {
    let address = bugAddress ? bugAddress.toString() : ""
    if (address !== Ovo.bugReportEmail) {
        let hasScheme = /^[A-Za-z][A-Za-z0-9+.-]*:/.test(address)
        return address !== "" && !hasScheme && address.indexOf("@") >= 0 ? "mailto:" + address : address
    }
    let parts = (productName ? productName.toString() : "").split("/")
    let result = Ovo.bugTrackerUrl + "enter_bug.cgi?format=guided&product=" + encodeURIComponent(parts[0])
        + "&version=" + encodeURIComponent(version ? version.toString() : "")
    if (parts.length === 2)
        result += "&component=" + encodeURIComponent(parts[1])
    return result
}

// The picture of a person, at `size` pixels: only from an https address.
function avatarSource(avatarUrl, size) {
    let address = avatarUrl ? avatarUrl.toString() : ""
    if (!address.startsWith("https://"))
        return ""
    let fragmentAt = address.indexOf("#")
    let fragment = fragmentAt >= 0 ? address.slice(fragmentAt) : ""
    let base = fragmentAt >= 0 ? address.slice(0, fragmentAt) : address
    return base + (base.indexOf("?") >= 0 ? "&" : "?") + "s=" + Math.round(size) + fragment
}

// A person's page in the maker's add-on store.
function storeAddress(ocsUsername) {
    return Ovo.storeUrl + "/u/" + encodeURIComponent(ocsUsername)
}

// The maker's donation page, told which application sent the donor.
function donateAddress(donateUrl, componentName) {
    let base = donateUrl ? donateUrl.toString() : ""
    return base === "" ? "" : base + "?app=" + encodeURIComponent(componentName ? componentName.toString() : "")
}
