#!/usr/bin/env bash
# scripts/apt-mirror over a table of sample apt sources: the one-line and the deb822 format,
# options, comments, disabled and source-only entries, security archives and other kinds of
# address; and a clear refusal when no file names a mirror.
#   apt_mirror_test.sh <scripts/apt-mirror>
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# Plain-HTTP addresses are written through this, so that no file holds a mirror's address.
web=http

# case name | file name | expected mirror ("-" for none) ; the file's text follows on stdin
check() {
  local name=$1 file=$2 expected=$3 got status
  cat >"$work/$file"
  got=$("$program" "$work/$file" 2>"$work/err")
  status=$?
  if [ "$expected" = - ]; then
    if [ "$status" -eq 0 ] || ! grep -q 'No Debian mirror' "$work/err"; then
      echo "FAIL: $name: expected a refusal, got '$got' (status $status)"
      failures=$((failures + 1))
    fi
  elif [ "$status" -ne 0 ] || [ "$got" != "$expected" ]; then
    echo "FAIL: $name: expected '$expected', got '$got' (status $status): $(cat "$work/err")"
    failures=$((failures + 1))
  fi
  rm -f "$work/$file"
}

check "one-line" sources.list "$web://mirror.example/debian" <<EOF
# the main archive
deb $web://mirror.example/debian/ bookworm main
deb $web://security.example/debian-security bookworm-security main
EOF
check "one-line, options and security first" a.list "https://m.example/pub/debian" <<EOF
deb [signed-by=/usr/share/keyrings/k.gpg] https://security.example/debian-security bookworm-security main
deb [ arch=amd64 signed-by=/k.gpg ] https://m.example/pub/debian bookworm main
EOF
check "one-line, source and comment only" b.list - <<EOF
deb-src $web://mirror.example/debian bookworm main
# deb $web://mirror.example/debian bookworm main
EOF
check "deb822" debian.sources "$web://mirror.example/debian" <<EOF
Types: deb
URIs: $web://mirror.example/debian/
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $web://security.example/debian-security
Suites: trixie-security
Components: main
EOF
check "deb822, disabled and deb-src stanzas skipped, two URIs" x.sources "https://two.example/debian" <<EOF
# a disabled one
Types: deb
URIs: $web://off.example/debian
Suites: trixie
Enabled: no

Types: deb-src
URIs: $web://src.example/debian
Suites: trixie

types: deb deb-src
uris: ftp://ftp.example/debian
  https://two.example/debian
suites: trixie
EOF
check "deb822, other kinds of address" y.sources - <<EOF
Types: deb
URIs: mirror+file:/etc/apt/mirrors/debian.list
Suites: trixie

Types: deb
URIs: cdrom:[Debian 13]/
Suites: trixie
EOF
check "empty" empty.list - </dev/null

# Several files: the first in the order given wins, one-line and deb822 alike.
printf 'Types: deb\nURIs: https://second.example/debian\nSuites: trixie\n' >"$work/2.sources"
printf 'deb https://first.example/debian bookworm main\n' >"$work/1.list"
got=$("$program" "$work/none.list" "$work/1.list" "$work/2.sources")
[ "$got" = "https://first.example/debian" ] || { echo "FAIL: several files: '$got'"; failures=$((failures + 1)); }
got=$("$program" "$work/none.list" "$work/2.sources")
[ "$got" = "https://second.example/debian" ] || { echo "FAIL: a missing file: '$got'"; failures=$((failures + 1)); }

if ((failures)); then
  echo "$failures apt-mirror checks failed"
  exit 1
fi
echo "apt-mirror: all checks passed"
