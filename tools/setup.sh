#!/usr/bin/env bash
# Installs what building, running and testing need, and nothing that is already there.
# Debian's packages through apt (with sudo when not root), the asset tool's modules through npm.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  # code
  build-essential cmake ninja-build ccache pkg-config clang-format clang-tidy
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libplist-dev
  nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless
  # a display and OpenGL for the renderer without a screen, and the window test
  libgl1-mesa-dri xvfb xdotool x11-utils
  # pictures and sound
  fonts-sil-andika festival festvox-us-slt-hts sox libsox-fmt-mp3 lame abcmidi fluidsynth
  fluid-soundfont-gm
  # the contact sheets of every scene (tools/contact_sheets.sh)
  imagemagick
  # hearing whether the spoken lines are understood
  pocketsphinx pocketsphinx-en-us
)

# Node may come from elsewhere than Debian; its packages only where there is none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

if command -v dpkg-query >/dev/null; then
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
else
  echo "This machine has no apt. Install these Debian packages or their equivalents, then run again:" >&2
  printf '  %s\n' "${packages[@]}" | grep -v '^  #' >&2
  command -v cmake >/dev/null && command -v node >/dev/null || exit 1
fi

if [ ! -d "$here/assets/node_modules" ] || [ "$here/assets/package-lock.json" -nt "$here/assets/node_modules" ]; then
  echo "== installing the asset tool's modules"
  (cd "$here/assets" && npm ci --no-audit --no-fund --loglevel=error)
  touch "$here/assets/node_modules"
fi
