#!/bin/sh
# Renders every scene of tests/render/scenes with two builds and compares the images pixel for
# pixel: the proof that a change leaves every component, in every state, style and direction,
# looking as it did.
#
# Usage: compare-renders.sh <reference> [build-dir]
#   <reference>  the build directory of the code before the change, or a commit (a branch
#                name, a hash) from which a reference build is made first, see below
#   [build-dir]  the build of the change, default "build"
#
# Both builds render the scenes of this checkout, each with its own renderer, so that only
# the library differs. The images land in <build-dir>/render-compare/reference and .../current;
# an image that differs gets a copy in .../current/diff with its differing pixels in red, and
# the script exits with 1.
#
# A reference from a base commit, made by hand (what the script does for a commit):
#   git worktree add --detach ../velmora-reference main
#   cd ../velmora-reference
#   VELMORA_CMAKE_ARGS="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache" ./scripts/build.sh build
#   cd -
#   ./scripts/compare-renders.sh ../velmora-reference/build build
#   git worktree remove ../velmora-reference
# For a commit the script keeps its worktree in ${TMPDIR:-/tmp}/velmora-reference-<hash>, so a
# second comparison against the same commit only renders; remove it with `git worktree remove`.
set -eu
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
REFERENCE="$1"
BUILD_DIR="${2:-build}"
JOBS="${JOBS:-6}"

if [ -d "$REFERENCE" ]; then
    REFERENCE_BUILD="$REFERENCE"
else
    hash=$(git rev-parse --verify --short "$REFERENCE^{commit}")
    tree="${TMPDIR:-/tmp}/velmora-reference-$hash"
    if [ ! -d "$tree" ]; then
        git worktree add --detach "$tree" "$hash"
    fi
    launcher=""
    if command -v ccache >/dev/null 2>&1; then
        launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    fi
    # shellcheck disable=SC2086
    cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher \
        -DVELMORA_BUILD_EXAMPLES=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
    cmake --build "$tree/build" -j "$JOBS"
    REFERENCE_BUILD="$tree/build"
fi

cmake --build "$BUILD_DIR" -j "$JOBS"
out="$BUILD_DIR/render-compare"
rm -rf "$out"
mkdir -p "$out"

renderer() {
    if [ -x "$1/bin/velmora-render-scenes" ]; then
        echo "$1/bin/velmora-render-scenes"
    else
        # A reference from before the renderer: this build's renders its modules.
        echo "$BUILD_DIR/bin/velmora-render-scenes"
    fi
}

export QT_QPA_PLATFORM=offscreen LANGUAGE=C LC_ALL=C.UTF-8
"$(renderer "$REFERENCE_BUILD")" --qml-dir "$REFERENCE_BUILD/qml" --scenes tests/render/scenes \
    --output "$out/reference" --jobs 4 >/dev/null
"$(renderer "$BUILD_DIR")" --qml-dir "$BUILD_DIR/qml" --scenes tests/render/scenes \
    --output "$out/current" --jobs 4 >/dev/null
exec "$BUILD_DIR/bin/velmora-render-scenes" --compare "$out/reference" --output "$out/current"
