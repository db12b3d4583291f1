.pragma library

// The latest request of each kind of platform picker, shared by every date and time row of
// the engine. The platform reports one answer per picker but cannot tell whose it is; a picker
// that never answered must not make its row take the answer to a later request.

var dateKind = 0
var timeKind = 1
var latestRequests = [0, 0]

function request(kind) {
    latestRequests[kind] += 1
    return latestRequests[kind]
}

function isLatest(kind, requestNumber) {
    return latestRequests[kind] === requestNumber
}
