#!/bin/sh
# Runs the benchmarks of a build tree. Usage: run-benchmarks.sh [build-dir] [--smoke|-callgrind]
#   --smoke      one iteration each (what CI does)
#   -callgrind   count instructions under valgrind (repeatable figures)
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
MODE="${2:-}"

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_QUICK_CONTROLS_STYLE=Basic QT_MEDIA_BACKEND=gstreamer
for bench in "$BUILD_DIR"/bin/bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    case "$MODE" in
        --smoke) "$bench" -iterations 1 ;;
        -callgrind) "$bench" -callgrind ;;
        *) "$bench" ;;
    esac
done
