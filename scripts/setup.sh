#!/usr/bin/env bash
# Installs every Debian package the project builds, tests or plays with, when it is missing.
# Runs apt-get through sudo when not root. Safe to run again: it installs only what is absent.
# Prints nothing when all is there; otherwise a line saying what it installs and one when it is done. The
# package manager's own output goes to build/setup.log, whose tail is shown only when the install fails.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libglm-dev libx11-dev
  libopenal-dev libsndfile1-dev libvorbis-dev libfluidsynth-dev timgm6mb-soundfont
  libsdl2-ttf-dev fonts-dejavu-core fonts-wqy-microhei libfribidi-dev
  libstb-dev nlohmann-json3-dev libpugixml-dev libzip-dev nettle-dev libgmp-dev
  libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev
  libfmt-dev libcli11-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0
  clang
)

root=$(cd "$(dirname "$0")/.." && pwd)
log="$root/build/setup.log"
updated=""

# install PACKAGE...: installs those of them that are missing.
install() {
  local missing=() p sudo_cmd=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  mkdir -p "$root/build"
  local count="${#missing[@]} packages"
  [ ${#missing[@]} -gt 1 ] || count="1 package"
  echo "setup: installing $count (a few minutes on a fresh machine; log: build/setup.log): ${missing[*]}"
  local start=$SECONDS
  export DEBIAN_FRONTEND=noninteractive
  if ! { { [ -n "$updated" ] || "${sudo_cmd[@]}" apt-get update -q; } && \
         "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } >>"$log" 2>&1; then
    echo "setup: the install failed; the end of build/setup.log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
  updated=yes
  echo "setup: installed $count in $((SECONDS - start)) s"
}

install "${packages[@]}"
# The fuzz build's sanitizer runtimes come with the clang release installed (clang 14 on Debian 12, newer on
# later releases), in the package named after its major version.
clang_major=$(clang -dumpversion 2>/dev/null | cut -d. -f1)
if [ -n "$clang_major" ]; then
  install "libclang-rt-$clang_major-dev"
fi
