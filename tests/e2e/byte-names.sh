#!/usr/bin/env bash
# End-to-end test of a file name that is not UTF-8 (Latin-1 "caf\xe9.txt"):
# opened from the command line, Save writes that very file, and the Open
# dialog lists it and opens it.
#   byte-names.sh CAROMIX_BINARY OUTPUT_DIR
. "$(dirname "$0")/session.sh" "$@"
mkdir -p "$out/files"
files="$out/files"
latin1=$'caf\xe9.txt'
replaced=$'caf\xef\xbf\xbd.txt' # the name with U+FFFD for the byte
export XDG_CONFIG_HOME=$out/config
profile() { cat "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Caromix.conf" 2>/dev/null || true; }

# toolbar N: clicks the toolbar's Nth button (New is 0).
toolbar() {
  local x y
  read -r x y < <(toolbar_button "$1")
  xdotool mousemove "$x" "$y" click 1
}
# dialog TITLE: the file dialog or message box of that title, focused.
dialog() {
  local box
  box=$(wait_window "^$1\$" 10) || fail "no window '$1'"
  xdotool windowfocus --sync "$box"
}

start_display
# U+FFFD on a key of its own from the start: otherwise xdotool maps it onto
# a spare key while it types, and on a loaded machine the program may read
# that key before it has heard of the new map.
xmodmap -e "keycode 250 = UFFFD"
cd "$files"
printf x >"$latin1"

step "opened from the command line, Save replaces that file, asking first"
start_program "$latin1"
toolbar 2
dialog "Save As"
import -window root "$out/save-dialog.png"
xdotool key Return
# Qt itself would not ask: by its spelling of the name no file is there.
dialog "Save As" # the question whether to replace it
import -window root "$out/replace-question.png"
xdotool key y
for _ in $(seq 200); do [ -s "$latin1" ] || break; sleep 0.025; done
[ ! -s "$latin1" ] || fail "$latin1 still holds what it held"
[ ! -e "$replaced" ] || fail "Save wrote $replaced"
[ "$(ls -A)" = "$latin1" ] || fail "the folder holds $(ls -A | od -c)"
file_exit
[ "$(profile | grep -c '^File')" -eq 1 ] || fail "the recent-file list holds other names: $(profile)"
profile | grep -qF 'caf\xe9.txt' || fail "the recent-file list does not name $latin1: $(profile)"

step "the Open dialog lists the file and opens it"
rm -rf "$XDG_CONFIG_HOME"
start_program
toolbar 1
dialog "Open"
xdotool type --delay 20 $'caf\uFFFD.txt'
import -window root "$out/open-dialog.png"
xdotool key Return
for _ in $(seq 200); do xdotool search --onlyvisible --name '^Open$' >/dev/null || break; sleep 0.025; done
import -window root "$out/opened.png"
xdotool search --onlyvisible --name '^Open$' >/dev/null && fail "the Open dialog is still open"
file_exit
profile | grep -qF 'caf\xe9.txt' || fail "the recent-file list does not name $latin1: $(profile)"
echo "byte-names: all steps passed"
