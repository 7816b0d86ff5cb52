#!/bin/sh
# install-check.sh BUILD_DIR
# Installs the build into a temporary prefix, then starts the installed Wendalo on the current
# DISPLAY and checks that it keeps running, that its recording lies beside it and that its desktop
# entry names it.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$1
if [ -z "${DISPLAY:-}" ]; then
    echo "install-check: no DISPLAY to start the program on" >&2
    exit 2
fi

prefix=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$prefix"
}
trap cleanup EXIT

fail() {
    echo "install-check: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

folder=$prefix/lib/vornika/Wendalo
program=$folder/Wendalo
entry=$prefix/share/applications/Wendalo.desktop
[ -x "$program" ] || fail "no program at $program"
[ -s "$folder/koraysh.wav" ] || fail "no recording beside the program in $folder"
[ -f "$entry" ] || fail "no desktop entry at $entry"
grep -qx "Exec=\"$program\"" "$entry" || fail "the desktop entry does not start $program"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -s "$icon" ] || fail "the desktop entry's icon $icon is missing"

# The xcb platform, whatever the environment asks for, so the program really meets the display.
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; pid=; fail "Wendalo ended within 2 seconds"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "install-check: Wendalo installed in $folder ran for 2 seconds beside its recording"
