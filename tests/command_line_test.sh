#!/usr/bin/env bash
# The command line, read before any window: --help and --version answer without a display, an
# unknown option or a second reading is refused with the usage on standard error.
#   command_line_test.sh <quenlow> <version>
set -uo pipefail
program=$1
version=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with no display at all; sets out, err and code.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" timeout 20 "$program" "$@" \
    >"$work/out" 2>"$work/err"
  code=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

run --help
[ "$code" = 0 ] || fail "--help exits $code"
grep -qx 'Usage: quenlow \[options\] \[reading\]' "$work/out" || fail "--help shows no usage: $out"
grep -q -- '--version' "$work/out" || fail "--help does not list --version"
[ -z "$err" ] || fail "--help writes to standard error: $err"

run --version
[ "$code" = 0 ] || fail "--version exits $code"
[ "$out" = "quenlow $version" ] || fail "--version prints '$out'"

for arguments in "--bogus" "-x" "one.qnl two.qnl"; do
  # shellcheck disable=SC2086 # the arguments are meant to split
  run $arguments
  [ "$code" = 1 ] || fail "'$arguments' exits $code"
  [ -z "$out" ] || fail "'$arguments' writes to standard output: $out"
  grep -q '^Usage: quenlow' "$work/err" || fail "'$arguments' shows no usage on standard error"
done
run --bogus
grep -q "Unknown option 'bogus'" "$work/err" || fail "--bogus does not say what is wrong: $err"

if ((failures)); then
  echo "$failures command-line checks failed"
  exit 1
fi
echo "command line: all checks passed"
