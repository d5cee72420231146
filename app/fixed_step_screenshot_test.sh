#!/bin/sh
# Runs the game twice in a window with a fixed step and checks that the two
# screenshots of the last frame are the same file. The proving ground's health
# display falls with game time, so a clock that followed the wall would differ.
# Usage: fixed_step_screenshot_test.sh GAME CONTENT_DIR
set -eu
game="$1"
content="$2"
if [ -z "${DISPLAY:-}" ]; then
    echo "no DISPLAY: run under xvfb-run to draw into a window"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
    "$game" --frames 40 --fixed-fps 30 --width 320 --height 240 --seed 3 --content "$content" \
        --data-dir "$work/data$run" --screenshot "$work/shot$run.png" >"$work/log$run" 2>&1 ||
        { cat "$work/log$run"; exit 1; }
done
cmp "$work/shot1.png" "$work/shot2.png"
echo "both runs saved the same frame"
