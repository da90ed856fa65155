#!/usr/bin/env bash
# The installed layout: `cmake --install` into a staging root, the installed publisher started for
# a new user (its workspace made from the template), then the Debian package and its contents.
# Usage: check-installation.sh <build folder> <sample model>
set -euo pipefail
build="$(cd "$1" && pwd)"
model="$2"
work="$(mktemp -d)"
publisher=""
cleanup() {
  if [ -n "$publisher" ]; then kill "$publisher" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
for f in usr/bin/zorb3d usr/bin/zorb3d-cli usr/bin/Brevlo \
         usr/share/applications/zorb3d.desktop usr/share/icons/hicolor/scalable/apps/zorb3d.svg \
         usr/share/zorb3d/ZORB3D/settings/acs usr/share/zorb3d/ZORB3D/settings/zgsf \
         usr/share/zorb3d/ZORB3D/data/o3dbl usr/share/zorb3d/ZORB3D/data/jsacl \
         usr/share/zorb3d/ZORB3D/o3d/o3djs/base.js; do
  [ -e "$root/$f" ] || fail "not installed: /$f"
done
converter="$(find "$root/usr/lib" -path '*/norvane/ZORB3D/converter/o3dConverter' -type f)"
[ -x "$converter" ] || fail "the converter is not installed below the library folder"
minifier="$(dirname "$(dirname "$converter")")/jsmin/jsmin"
[ -x "$minifier" ] || fail "the minifier is not installed beside the converter"
[ "$(printf 'var  a = 1 ;\n' | "$minifier")" = "$(printf '\nvar a=1;')" ] || fail "the installed minifier does not minify"
[ -d "$root/usr/share/zorb3d/ZORB3D/o3d/assets" ] || fail "no empty assets folder in the template"
ls "$root"/usr/share/zorb3d/ZORB3D/o3d/shaders/* >/dev/null || fail "no shaders in the template"

# The installed command line program translates and the installed converter packs.
"$root/usr/bin/zorb3d-cli" translate "$model" --out "$work/model.dae" >/dev/null
"$converter" "$work/model.dae" "$work/model.o3dtgz" || fail "the installed converter failed"
[ -s "$work/model.o3dtgz" ] || fail "no package written"

# A new user starts the installed publisher: the workspace is made in the documents folder and
# the publisher keeps running.
home="$work/home"
mkdir -p "$home/Documents" "$work/run" "$work/config"
chmod 700 "$work/run"
HOME="$home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
  QTWEBENGINE_DISABLE_SANDBOX=1 "$root/usr/bin/zorb3d" >"$work/publisher.log" 2>&1 &
publisher=$!
ws="$home/Documents/ZORB3D"
for _ in $(seq 1 100); do
  [ -e "$ws/settings/acs" ] && break
  sleep 0.2
done
[ -e "$ws/settings/acs" ] || { cat "$work/publisher.log" >&2; fail "no workspace made for the new user"; }
sleep 3
kill -0 "$publisher" 2>/dev/null || { cat "$work/publisher.log" >&2; fail "the installed publisher ended"; }
for f in data/o3dbl data/zb o3d/o3djs/base.js settings/zgsf; do
  [ -e "$ws/$f" ] || fail "the new workspace lacks $f"
done
[ -w "$ws/settings/zgsf" ] || fail "the new settings file is not writable"
kill "$publisher"
wait "$publisher" 2>/dev/null || true
publisher=""

# The Debian package holds the same layout and names its libraries.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb="$(ls "$work"/package/zorb3d_*.deb)"
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/zorb3d ./usr/bin/Brevlo ./usr/bin/zorb3d-cli ./usr/share/applications/zorb3d.desktop \
         ./usr/share/zorb3d/ZORB3D/settings/acs ./usr/share/zorb3d/ZORB3D/o3d/o3djs/base.js; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
grep -q "/norvane/ZORB3D/converter/o3dConverter$" <<<"$contents" || fail "the package lacks the converter"
grep -q "/norvane/ZORB3D/jsmin/jsmin$" <<<"$contents" || fail "the package lacks the minifier"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6webenginecore6 libassimp libarchive libqscintilla2-qt6; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
echo "installation and package checked: $(basename "$deb")"
