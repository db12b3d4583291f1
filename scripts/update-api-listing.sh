#!/bin/sh
# Writes the listing of the library's QML API (tests/api/listing) from a build, for a
# deliberate change of a public type. Usage: update-api-listing.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"

cmake --build "$BUILD_DIR" --target velmora-apidump
XDG_RUNTIME_DIR="$BUILD_DIR/tests/runtime" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software LANGUAGE=C LC_ALL=C.UTF-8 \
    "$BUILD_DIR/bin/velmora-apidump" --qml-dir "$BUILD_DIR/qml" --output tests/api/listing
git status --short tests/api/listing
