#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quorvane needs, when missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl1-mesa-dev
          # the translations: lrelease and lupdate; Qt's own texts in each language
          qt6-l10n-tools qt6-translations-l10n
          libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev dosbox xvfb xauth
          # the libraries the core uses: JSON (GOG's info files), SHA-256 (the entry folders' keys),
          # the catalog file's digest, other launchers' XML, YAML and SQLite files, the games that
          # come as archives
          nlohmann-json3-dev nettle-dev libxxhash-dev libpugixml-dev libyaml-cpp-dev libsqlite3-dev libarchive-dev
          # the benchmark's floor for unpacking (bsdtar)
          libarchive-tools
          desktop-file-utils appstream dpkg-dev file
          # the desktop tests: an X server with a window manager, real input, screenshots and OCR,
          # and a headless Wayland compositor with Qt's Wayland platform
          openbox xdotool x11-utils wmctrl imagemagick tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-fra weston qt6-wayland python3
          # run-time libraries of the DOSBox Staging and DOSBox-X builds the end-to-end tests run
          libsdl2-2.0-0 libsdl2-image-2.0-0 libspeexdsp1 libopusfile0 libpng16-16 libasound2 libglib2.0-0
          libpcap0.8 libsamplerate0 libgl1
          # the CD image the end-to-end tests make for an entry's options
          genisoimage
          # the second engine and the four freeware games Debian ships as its data, for its tests
          scummvm beneath-a-steel-sky flight-of-the-amazon-queen lure-of-the-temptress drascula)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
