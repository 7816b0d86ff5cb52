#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). Extra arguments go to CMake's configure.
# Builds into one folder take turns: a second one waits for the first, holding a lock on the
# folder only while it builds, not while what it built runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
mkdir -p "$build_dir"
exec 9>"$build_dir/.build-lock"
if ! flock -n 9; then
    echo "build.sh: waiting for another build in $build_dir to end" >&2
    flock 9
fi
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
