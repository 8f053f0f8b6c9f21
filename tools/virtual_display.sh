# Sourced: start_virtual_display FOLDER SCREEN starts Xvfb on a display it picks itself (so one that
# another program holds is never shared), waits until it answers, and sets DISPLAY and xvfb_pid.
start_virtual_display() {
  local folder=$1 screen=$2 fd
  exec {fd}>"$folder/display"
  Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp >"$folder/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {fd}>&-
  for _ in $(seq 300); do [ -s "$folder/display" ] && break; sleep 0.1; done
  [ -s "$folder/display" ] || { echo "no virtual display" >&2; cat "$folder/xvfb.log" >&2; return 1; }
  export DISPLAY=:$(head -1 "$folder/display")
}
