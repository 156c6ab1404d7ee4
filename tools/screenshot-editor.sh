#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/editor.png: the editor with the sample project, a component
# selected, under a virtual X server (xvfb-run, from scripts/setup), and
# beside it editor-zoom.png, editor-find.png, editor-split.png and
# editor-wide-register.png (the editor at work, tools/shots/editor_shots.cpp).
# In Chinese unless PV570_LANG says otherwise (English: "-en" names):
#   PV570_LANG=en tools/screenshot-editor.sh docs/editor-en.png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PV570_BUILD_DIR:-$root/build}
bin=$build/bin
out=${1:-$root/docs/editor.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PV570_CONFIG_DIR=$work/config
export PV570_LANG=${PV570_LANG:-zh}
"$bin/pv570" convert "$root/examples/demo.json" -o "$work/demo.kdp" >/dev/null
mkdir -p "$(dirname "$out")"
xvfb-run -a -s "-screen 0 1024x768x24" \
  "$bin/pv570-editor" --no-splash --screenshot "$out" "$work/demo.kdp"
echo "wrote $out"
# The editor at work: a zoomed multi-selection and the find dock, beside it.
if cmake --build "$build" --target editor-shots >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/editor-shots" "$work/demo.kdp" "$(dirname "$out")"
  echo "wrote the pictures of the editor at work in $(dirname "$out")"
fi
