#!/usr/bin/env bash
# Builds everything and starts one program: Wendalo unless another title is given (in any case).
set -euo pipefail
cd "$(dirname "$0")/.."
# The titles are those the build makes, read where it lists them.
mapfile -t titles < <(sed -n 's/^vornika_add_deliverable(\([A-Za-z]*\) .*/\1/p' programs/CMakeLists.txt)
asked=${1:-Wendalo}
title=""
for known in "${titles[@]}"; do
    [ "${known,,}" = "${asked,,}" ] && title=$known
done
if [ -z "$title" ]; then
    echo "run.sh: no program is called \"$asked\"; the programs are: ${titles[*]}" >&2
    exit 2
fi
scripts/setup.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/bin/$title"
