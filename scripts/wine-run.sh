#!/usr/bin/env bash
# Runs a Windows program under wine with the caller's QT_* variables, which
# wine leaves out of a Windows program's environment: cmd sets them again
# first. The tests' emulator (scripts/test-windows.sh).
# Usage: scripts/wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
mapfile -t names < <(compgen -e | grep '^QT_' || true)
if ((${#names[@]} == 0)); then
  exec wine "$@"
fi
line=
for name in "${names[@]}"; do
  line+="set $name=${!name}&& "
done
# cmd takes / for a switch; the arguments the tests give hold no blanks.
program=$1
shift
line+="${program//\//\\} $*"
exec wine cmd /c "$line"
