# shellcheck shell=bash disable=SC2154
# The real mouse on the game's window, for the host's scripts: sourced after they set $work (the folder whose *.out
# files a failure shows) and, once the window is found, $window.
export LC_ALL=C ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

fail() {
    echo "FAILED: $1"
    tail -n 30 "$work"/*.out
    exit 1
}

# The window shows the 720 x 1280 design space at half size; design points have y up.
pixel_x() { echo $(($1 / 2)); }
pixel_y() { echo $(((1280 - $1) / 2)); }

window=
tap() {
    xdotool mousemove --window "$window" "$(pixel_x "$1")" "$(pixel_y "$2")" click 1
    sleep "${3:-1.5}"
}

# Down at the first point, through the others with the button held, and up at the last.
drag() {
    xdotool mousemove --window "$window" "$(pixel_x "$1")" "$(pixel_y "$2")" mousedown 1
    shift 2
    while [ $# -gt 0 ]; do
        sleep 0.08
        xdotool mousemove --window "$window" "$(pixel_x "$1")" "$(pixel_y "$2")"
        shift 2
    done
    sleep 0.08
    xdotool mouseup 1
    sleep 0.6
}
