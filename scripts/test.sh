#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Tests that need a real window run on an
# X server of their own (Xvfb) when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${BUILD_DIR:-build}
BUILD_DIR=$build_dir scripts/build.sh

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    display=":$((100 + RANDOM % 800))"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
fi
# No sound device is needed: the media pipeline plays to a silent sink in real time.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
if [ -x scripts/install-check.sh ]; then
    scripts/install-check.sh "$build_dir"
fi
