#!/usr/bin/env bash
# Builds everything and starts one program: Wendalo unless another title is given.
set -euo pipefail
cd "$(dirname "$0")/.."
title=${1:-Wendalo}
scripts/setup.sh
scripts/build.sh
exec "${BUILD_DIR:-build}/bin/$title"
