#!/usr/bin/env bash
# Installs what is missing, builds Partivo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Partivo on a virtual screen (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1024x768x24" build/bin/partivo
fi
exec build/bin/partivo
