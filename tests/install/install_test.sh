#!/usr/bin/env bash
# Install test: lays the program out in a staging folder (DESTDIR), checks the layout and the
# freedesktop metadata, builds the Debian package and checks it, then starts the installed
# program and checks that F1 opens a read-me that exists.
# Arguments: build folder, folder holding generic/libqvpresshelp.so, version, application id.
set -euo pipefail
build=$(cd "$1" && pwd)
plugins=$2
version=$3
id=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# ---- the installed layout ----------------------------------------------------------------
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

expected=(
    usr/bin/quorvane
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/doc/quorvane/readme.txt
    usr/share/doc/quorvane/LICENSE
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for language in cs de es fr it pl pt_BR ru; do
    expected+=("usr/share/quorvane/translations/quorvane_$language.qm")
done
want=$(printf '%s\n' "${expected[@]}" | sort)
got=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
[ "$got" = "$want" ] || fail "installed files differ from the layout:
$(diff <(echo "$want") <(echo "$got") || true)"

[ -x "$stage/usr/bin/quorvane" ] || fail "usr/bin/quorvane is not executable"
for size in 16 32 48 64 128 256; do
    png=$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
grep -q '<svg' "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
long=$(awk 'length > 79 {print FNR": "$0}' "$stage/usr/share/doc/quorvane/readme.txt")
[ -z "$long" ] || fail "read-me lines over 79 columns:
$long"

desktop=$stage/usr/share/applications/$id.desktop
for line in "Exec=quorvane" "Icon=$id" "GenericName=DOSBox Front-end" "Categories=Game;Emulator;" \
            "StartupWMClass=Quorvane"; do
    grep -qxF "$line" "$desktop" || fail "$id.desktop lacks the line $line"
done
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
for text in "<id>$id</id>" "<release version=\"$version\"" "<binary>quorvane</binary>" \
            "<launchable type=\"desktop-id\">$id.desktop</launchable>"; do
    grep -qF "$text" "$metainfo" || fail "$id.metainfo.xml lacks $text"
done

# ---- the validators ------------------------------------------------------------------------
echo "== desktop-file-validate $id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
echo "(no findings)"
echo "== appstreamcli validate --no-net $id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# ---- the Debian package --------------------------------------------------------------------
packages=$work/packages
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$packages/quorvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$packages")"
echo "== dpkg-deb -I $(basename "$deb")"
dpkg-deb -I "$deb"
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
[ "$listed" = "$want" ] || fail "the package's files differ from the layout:
$(diff <(echo "$want") <(echo "$listed") || true)"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6svg6 libnettle8 libxxhash0 libpugixml1v5 libyaml-cpp0.7 libsqlite3-0 libarchive13; do
    field Depends | grep -qE "(^|, )$lib( |,|$)" || fail "Depends lacks $lib: $(field Depends)"
done
field Recommends | grep -qw dosbox || fail "Recommends lacks dosbox: $(field Recommends)"
field Recommends | grep -qw qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"
field Suggests | grep -qw scummvm || fail "Suggests lacks scummvm: $(field Suggests)"

# ---- the installed program finds its guide -----------------------------------------------
mkdir -p "$work/home" "$work/runtime" "$work/cwd"
chmod 700 "$work/runtime"
run_out=$(cd "$work/cwd" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime \
          QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$plugins QT_QPA_GENERIC_PLUGINS=qvpresshelp \
          timeout 120 "$stage/usr/bin/quorvane") || fail "the installed program ended with $?: $run_out"
echo "== the installed program, F1"
echo "$run_out"
opened=$(echo "$run_out" | sed -n 's/^open: //p')
[ "$opened" = "$stage/usr/share/doc/quorvane/readme.txt" ] || fail "F1 opened '$opened'"
[ -f "$opened" ] || fail "F1 opened a missing file: $opened"
echo "install test passed"
