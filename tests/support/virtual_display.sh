# Sourced by the test scripts that start programs on a display of their own.

# start_display ROOT FIRST_NUMBER SIZE: starts Xvfb on a display of its own and
# exports DISPLAY; its process is $xvfb. The server writes its number once it
# is ready. The number is chosen here: a server left to find a free one tries
# the numbers from 0 up, and takes over the socket of another server that is
# starting. A number some other server holds already makes Xvfb give up:
# another then. Between two runs of a program no client is left, and a server
# that reset itself then would turn away the next one while it does.
start_display() {
    xvfb=""
    for attempt in 0 1 2 3 4 5 6 7 8 9; do
        number=$(($2 + ($$ + attempt * 977) % 9000))
        Xvfb ":$number" -displayfd 3 -screen 0 "$3" -nolisten tcp -noreset 3>"$1/display" 2>/dev/null &
        xvfb=$!
        while [ ! -s "$1/display" ] && kill -0 "$xvfb" 2>/dev/null; do sleep 0.05; done
        [ -s "$1/display" ] && break
        wait "$xvfb"
        xvfb=""
    done
    [ -n "$xvfb" ] || { echo "Xvfb did not start"; exit 1; }
    DISPLAY=":$(cat "$1/display")"
    export DISPLAY
}
