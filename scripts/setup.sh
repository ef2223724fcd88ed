#!/usr/bin/env bash
# Installs every Debian package the project builds, tests or plays with, when it is missing.
# Runs apt-get through sudo when not root. Safe to run again: it installs only what is absent.
# Prints one line; the package manager's own output goes to build/setup.log, whose tail is shown only
# when the install fails.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libglm-dev libx11-dev
  libopenal-dev libsndfile1-dev libfluidsynth-dev timgm6mb-soundfont
  libsdl2-ttf-dev fonts-dejavu-core fonts-wqy-microhei libfribidi-dev
  libstb-dev nlohmann-json3-dev libpugixml-dev libzip-dev nettle-dev libgmp-dev
  libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev
  libfmt-dev libcli11-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi

root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/build"
log="$root/build/setup.log"
echo "setup: installing ${#missing[@]} packages: ${missing[*]} (log: build/setup.log)"
export DEBIAN_FRONTEND=noninteractive
if ! { "${sudo_cmd[@]}" apt-get update -q && \
       "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  echo "setup: the install failed; the end of build/setup.log:" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
