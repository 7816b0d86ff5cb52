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

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer. Any report
# fails the test that made it; the only leaks let through are those traced to system libraries.
# The options hold for the build too, as it runs some of its own programs.
if [ "${VORNIKA_SANITIZE:-1}" != 0 ]; then
    asan_dir=${ASAN_BUILD_DIR:-build-asan}
    export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    BUILD_DIR=$asan_dir scripts/build.sh -DVORNIKA_SANITIZE=ON
    ctest --test-dir "$asan_dir" --output-on-failure --parallel "$(nproc)"
fi
