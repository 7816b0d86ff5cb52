#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Tests that need a real window run on an
# X server of their own (Xvfb), whatever DISPLAY says, so that they never open windows on a desktop
# or move its pointer; VORNIKA_TEST_DISPLAY=:N runs them on display :N instead, on purpose.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${BUILD_DIR:-build}
BUILD_DIR=$build_dir scripts/build.sh

xvfb_pid=""
display_file=""
runtime_dir=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "$display_file"
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
    return 0
}
trap cleanup EXIT
if [ -n "${VORNIKA_TEST_DISPLAY:-}" ]; then
    export DISPLAY=$VORNIKA_TEST_DISPLAY
else
    # Xvfb picks a free display itself and writes its number once it accepts connections.
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    display_number=$(cat "$display_file")
    if [ -z "$display_number" ]; then
        echo "test.sh: Xvfb did not start, so the tests that need a display cannot run" >&2
        exit 1
    fi
    export DISPLAY=":$display_number"
fi
# No sound device is needed: the media pipeline plays to a silent sink in real time.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$runtime_dir
fi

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
