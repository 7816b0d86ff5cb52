#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12; does nothing when all is there.
# It prints one line a step; apt's and dpkg's own output goes to a log, shown only if a step fails.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libqt6multimedia6
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-hosny-amiri fonts-arabeyes fonts-noto-core fonts-noto-ui-core qt6-translations-l10n
    xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# sudo hands apt an environment of its own, so the settings go on apt's own command line: no
# questions, messages in English (its figures are read below), and a second set-up waits for the
# first one's lock instead of failing.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -q -o DPkg::Lock::Timeout=600)
log=$(mktemp --tmpdir vornika-setup.XXXXXX.log)

fail() {
    echo "setup.sh: $1 failed; apt's and dpkg's output, kept in $log:" >&2
    cat "$log" >&2
    exit 1
}

echo "setup.sh: updating the package lists"
"${apt[@]}" update >>"$log" 2>&1 || fail "updating the package lists"

# apt's own figures, from a run that stops before it changes anything.
plan=$("${apt[@]}" install --assume-no --no-install-recommends "${missing[@]}" 2>&1) || true
echo "$plan" >>"$log"
figures=$(echo "$plan" | grep -E '^(Need to get|After this operation)' | tr '\n' ' ') || true
[ -n "$figures" ] || fail "asking apt what installing ${missing[*]} takes"

echo "setup.sh: installing ${missing[*]}: ${figures% }"
"${apt[@]}" install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1 || fail "installing"
rm -f "$log"
echo "setup.sh: installed ${missing[*]}"
