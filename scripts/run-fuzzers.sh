#!/bin/sh
# Builds the fuzz targets with clang in a build tree of their own and runs each for a bounded
# time. Fails on a crash, a sanitizer report or a broken invariant (malformed UTF-16 in a
# result, among others). Usage: run-fuzzers.sh [build-dir] [seconds-per-target]
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build-fuzz}"
SECONDS_PER_TARGET="${2:-60}"

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
    -DBUILD_TESTING=OFF -DVELMORA_BUILD_EXAMPLES=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --target fuzz_nameutils fuzz_config

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in nameutils config; do
    # Names are short; configuration files need room for several groups and lines.
    case "$target" in
        config) max_len=4096 ;;
        *) max_len=512 ;;
    esac
    # New inputs go to a corpus in the build tree; the seeds in the source tree stay as they are.
    corpus="$BUILD_DIR/fuzz-corpus/$target"
    mkdir -p "$corpus"
    echo "== fuzz_$target for ${SECONDS_PER_TARGET} s"
    "$BUILD_DIR/bin/fuzz_$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$BUILD_DIR/" "$corpus" "fuzz/corpus/$target"
done
