#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, quietly and only when missing.
set -euo pipefail

packages=(cmake ninja-build g++ g++-multilib googletest ccache
          libjpeg62-turbo-dev:i386 libbenchmark-dev:i386)
# `install-deps.sh fuzz`: also clang with its libFuzzer and sanitizer runtimes (make fuzz).
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-14-dev); fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

need_arch=0
dpkg --print-foreign-architectures | grep -qx i386 || need_arch=1

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "$need_arch" -eq 0 ] && [ "${#missing[@]}" -eq 0 ]; then exit 0; fi

echo "Installing: ${missing[*]}"
if [ "$need_arch" -eq 1 ]; then $sudo dpkg --add-architecture i386; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
