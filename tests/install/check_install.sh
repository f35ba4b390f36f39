#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks what lands there with the Debian
# validators; then builds the .deb and unpacks it into a scratch root.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
# cmake --install rewrites the build's install manifest; keep the one of a real install.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$scratch/manifest.saved"
restore() {
  if [ -f "$scratch/manifest.saved" ]; then cp "$scratch/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$scratch"
}
trap restore EXIT
id=org.mixolant.Mixolant

expected=(
  usr/bin/mixolant
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/mime/packages/$id.xml
  usr/share/icons/hicolor/32x32/apps/$id.png
  usr/share/icons/hicolor/scalable/apps/$id.svg
)

check_tree() { # ROOT: every expected file and nothing else
  local root=$1
  for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || { echo "missing: $f"; exit 1; }
  done
  local found
  found=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
  if [ "$found" != "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
    echo "unexpected files:"; echo "$found"; exit 1
  fi
}

echo "== cmake --install"
cmake --install "$build" --prefix "$scratch/install/usr" > /dev/null
check_tree "$scratch/install"
desktop-file-validate "$scratch/install/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$scratch/install/usr/share/metainfo/$id.metainfo.xml"
# The plan files' MIME type: the database built from the installed package knows *.mixolant, and
# it is the type the desktop entry opens (with the file as %f).
mime=application/x-mixolant-plan
cp -r "$scratch/install/usr/share/mime" "$scratch/mime"
update-mime-database "$scratch/mime" > /dev/null 2>&1
grep -qx "$mime:\*\.mixolant" <(cut -d: -f2- "$scratch/mime/globs2") || { echo "no MIME type for *.mixolant"; exit 1; }
grep -qx "MimeType=$mime;" "$scratch/install/usr/share/applications/$id.desktop" || { echo "the desktop entry does not open $mime"; exit 1; }
grep -q '^Exec=mixolant %f$' "$scratch/install/usr/share/applications/$id.desktop" || { echo "the desktop entry passes no file"; exit 1; }
[ "$(identify -format '%wx%h' "$scratch/install/usr/share/icons/hicolor/32x32/apps/$id.png")" = 32x32 ]
[ "$(identify -format '%k' "$scratch/install/usr/share/icons/hicolor/32x32/apps/$id.png")" -le 16 ]

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$scratch/package" > /dev/null)
deb=$(ls "$scratch"/package/mixolant_*.deb)
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libc6 fonts-liberation2; do
  grep -q "$lib" <<< "$depends" || { echo "the package does not depend on $lib"; exit 1; }
done
grep -q qt6-translations-l10n <<< "$(dpkg-deb -f "$deb" Recommends)" \
  || { echo "the package does not recommend qt6-translations-l10n"; exit 1; }
echo "install and package: ok"
