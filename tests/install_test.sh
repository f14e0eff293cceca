#!/usr/bin/env bash
# Installs Quenlow into a temporary folder and checks what a desktop gets: the program, its
# desktop entry, metainfo, icons, manual page and the saved reading type, each accepted by the
# desktop's own tools; then builds the Debian package and checks its files and fields, that
# lintian finds no error or warning in it, that its program is hardened (as
# hardening-check reads them), stripped and without .comment, that no file holds a build path
# or the host's name, and that a second build of the same source, copied to another folder and
# built there, packs to the same bytes. The program, the metainfo and the package all carry the
# project's version.
#   install_test.sh <build folder of a release build> [cmake] [cpack]
set -euo pipefail

build=$(cd "$1" && pwd)
cmake=${2:-cmake}
cpack=${3:-cpack}
id=example.quenlow.Quenlow

for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype dpkg-deb \
  dpkg-shlibdeps dpkg-parsechangelog lintian hardening-check readelf timeout; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (run scripts/setup)"; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Whether every file of the build was compiled with _FORTIFY_SOURCE.
fortified() {
  local commands
  commands=$(grep '"command"' "$build/compile_commands.json") || return 1
  ! grep -v -- '-D_FORTIFY_SOURCE=[1-9]' <<<"$commands" | grep -q .
}

# Installed files.
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >/dev/null
share="$work/root/usr/share"
expected=(
  usr/bin/quenlow
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/doc/quenlow/copyright"
  "usr/share/doc/quenlow/changelog.gz"
  "usr/share/man/man1/quenlow.1.gz"
  "usr/share/mime/packages/$id.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -f "$work/root/$file" ] || fail "not installed: $file"
done
[ -x "$work/root/usr/bin/quenlow" ] || fail "usr/bin/quenlow is not executable"
for size in 16 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -f "$png" ] || continue
  # The PNG header holds the width and height as 4-byte numbers from byte 16 on.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$dims" = "${size}x$size" ] || fail "icon in ${size}x$size/ is $dims"
done

desktop="$share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
for line in "Exec=quenlow %f" "Icon=$id" "MimeType=application/x-quenlow-reading;" "Name=Quenlow"; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks '$line'"
done
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli refuses the metainfo"; }
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$share/metainfo/$id.metainfo.xml" |
  head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', not $version"

# German and Spanish: the desktop entry, the saved reading type and the metainfo speak both, the
# metainfo's description paragraph by paragraph (a software centre drops any it lacks).
metainfo="$share/metainfo/$id.metainfo.xml"
for lang in de es; do
  for key in GenericName Comment Keywords; do
    grep -q "^${key}\[$lang\]=." "$desktop" || fail "desktop entry lacks ${key}[$lang]"
  done
  grep -qF "<comment xml:lang=\"$lang\">" "$share/mime/packages/$id.xml" ||
    fail "the saved reading type has no $lang comment"
  grep -qF "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $lang summary"
  for tag in p li; do
    english=$(grep -c "^ *<$tag>" "$metainfo")
    translated=$(grep -c "^ *<$tag xml:lang=\"$lang\">" "$metainfo")
    [ "$translated" = "$english" ] ||
      fail "the metainfo has $translated <$tag> in $lang for $english in English"
  done
done

# The program answers --version without a window; a copy that shows one anyway is stopped.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
if answer=$(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" \
  QT_QPA_PLATFORM=offscreen timeout 20 "$work/root/usr/bin/quenlow" --version 2>&1); then
  [ "$answer" = "quenlow $version" ] || fail "quenlow --version printed '$answer'"
else
  fail "quenlow --version ended with status $? after printing '$answer'"
fi

# The Debian changelog, made from CHANGELOG.md, starts with this version.
if [ -f "$share/doc/quenlow/changelog.gz" ]; then
  gzip -dc "$share/doc/quenlow/changelog.gz" >"$work/changelog"
  top=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) || top="unreadable: $top"
  [ "$top" = "$version" ] || fail "the Debian changelog starts with '$top', not $version"
fi

# The saved reading type, as a file manager sees it once the MIME database knows the package.
update-mime-database "$share/mime" >/dev/null 2>&1
printf 'Ann\r\n' >"$work/some.qnl"
printf 'Ann\r\n' >"$work/some.txt"
mime_of() {
  env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$share:/usr/share" xdg-mime query filetype "$1"
}
type=$(mime_of "$work/some.qnl")
[ "$type" = application/x-quenlow-reading ] || fail "some.qnl is '$type'"
type=$(mime_of "$work/some.txt")
[ "$type" = text/plain ] || fail "some.txt is '$type'"

# The Debian package. cpack writes the archive's members with the umask's modes; a Debian
# package build runs with this one.
umask 022
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(find "$work/package" -maxdepth 1 -name 'quenlow_*.deb' | head -n 1)
if [ -z "$deb" ]; then
  fail "no quenlow_*.deb"
else
  echo "package: $(basename "$deb")"
  [ "$(basename "$deb")" = "quenlow_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package file is $(basename "$deb")"
  dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$work/contents"
  for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = quenlow ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
  [ "$(dpkg-deb -f "$deb" Section)" = misc ] || fail "package section"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
  [ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for library in libqt6widgets6 libqt6printsupport6 libc6; do
    [[ $depends == *"$library "* ]] || fail "Depends lacks $library"
  done
  # As a Debian maintainer runs it: errors and warnings fail, pedantic and info tags do not,
  # but for unneeded sections in the binaries.
  if ! lintian --pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
    grep -v '^running with root privileges' "$work/lintian.log"
    fail "lintian refuses the package"
  fi
  if grep -q binary-has-unneeded-section "$work/lintian.log"; then
    grep binary-has-unneeded-section "$work/lintian.log"
    fail "lintian finds unneeded sections in the binaries"
  fi

  dpkg-deb -x "$deb" "$work/unpacked"
  for file in usr/bin/quenlow; do
    [ -f "$work/unpacked/$file" ] || continue
    # Hardened as a Debian package's binaries are. Stack-clash protection shows only in
    # functions with large frames ("unknown").
    report=$(LC_ALL=C hardening-check --verbose "$work/unpacked/$file" 2>&1) || true
    echo "$report"
    while IFS= read -r line; do
      case $line in
        *"Fortify Source functions: no, only unprotected functions found!")
          # Fortify turns a call into its checked form only where it knows the object's size;
          # the memcpy, memmove and memset that the compiler emits for copies and fills of sizes
          # known only at run time stay as they are.
          unprotected=$(sed -n 's/^\tunprotected: //p' <<<"$report" | sort | tr '\n' ' ')
          if [[ ! $unprotected =~ ^((memcpy|memmove|memset)\ )+$ ]] || ! fortified; then
            fail "$file: not fortified: $unprotected"
          fi
          ;;
        *"Position Independent Executable: no"* | *"Stack protected: no"* | \
          *"Fortify Source functions: no"* | *"Read-only relocations: no"* | \
          *"Immediate binding: no"* | *"Control flow integrity: no"*)
          fail "$file:$line"
          ;;
      esac
    done <<<"$report"
    # Lean: no symbols and no compiler notes.
    sections=$(LC_ALL=C readelf -SW "$work/unpacked/$file")
    grep -q ' \.symtab ' <<<"$sections" && fail "$file is not stripped"
    grep -q ' \.comment ' <<<"$sections" && fail "$file has a .comment section"
  done

  # No build path and no host name in any file.
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  leaks=("$build" "$source")
  host=$(uname -n)
  ((${#host} >= 4)) && leaks+=("$host")
  for leak in "${leaks[@]}"; do
    if grep -rlaF "$leak" "$work/unpacked" >"$work/leaks"; then
      fail "'$leak' is in $(tr '\n' ' ' <"$work/leaks")"
    fi
  done

  # Reproducible: the same source, copied to another folder and built in another, at another
  # time, packs to the same bytes. Only what the package holds is built, as the first build was
  # (the same generator, build type, compiler and precompiled headers).
  again="$work/again/source"
  mkdir -p "$again"
  (cd "$source" && find . -mindepth 1 -maxdepth 1 ! -name '.git' ! -name 'build*' \
    ! -samefile "$build" \
    -exec cp -a {} "$again/" \;)
  build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
  pch=$(sed -n 's/^QUENLOW_PCH:[A-Z]*=//p' "$build/CMakeCache.txt")
  generator=$(sed -n 's/^CMAKE_GENERATOR:[A-Z]*=//p' "$build/CMakeCache.txt")
  if "$cmake" -S "$again" -B "$work/again/out" ${generator:+-G "$generator"} \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_COMPILER="$compiler" -DQUENLOW_PCH="${pch:-ON}" -DQUENLOW_TESTS=OFF \
    -DQUENLOW_BENCH=OFF \
    >"$work/again.log" 2>&1 &&
    "$cmake" --build "$work/again/out" -j "$(nproc)" >>"$work/again.log" 2>&1 &&
    "$cpack" -G DEB --config "$work/again/out/CPackConfig.cmake" -B "$work/again/package" \
      >>"$work/again.log" 2>&1; then
    second=$(find "$work/again/package" -maxdepth 1 -name 'quenlow_*.deb' | head -n 1)
    if cmp -s "$deb" "$second"; then
      echo "reproducible: a second build packs to the same bytes" \
        "($(sha256sum <"$deb" | cut -c1-16))"
    else
      fail "a second build packs to other bytes"
      dpkg-deb -x "$second" "$work/unpacked-again"
      diff -r "$work/unpacked" "$work/unpacked-again" || true
      diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$second") || true
    fi
  else
    tail -n 30 "$work/again.log"
    fail "the second build failed"
  fi
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all install checks passed"
