#!/usr/bin/env bash
# Builds the libraries the web target links that are not header-only (Bullet, utf8proc, fmt, stb) with
# emscripten, from Debian's source packages, into a cache folder kept across builds:
# ${AIRCOMBAT_WEB_DEPS:-~/.cache/aircombat/web-deps}/emscripten-<version>/ (include/, lib/).
# A library whose stamp file matches its source version is not built again. Header-only libraries
# (nlohmann-json, glm, stb) get links to Debian's headers in include/. Prints the folder.
set -euo pipefail

version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
prefix=${AIRCOMBAT_WEB_DEPS:-$HOME/.cache/aircombat/web-deps}/emscripten-$version
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/src"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Debian's source packages need a deb-src entry (bookworm, as the machine's own packages).
ensure_source_list() {
  if apt-get source --print-uris -qq bullet >/dev/null 2>&1; then
    return
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "web-deps: no deb-src entry for bookworm; add one (as root) or run this as root" >&2
    exit 1
  fi
  cat >/etc/apt/sources.list.d/aircombat-deb-src.sources <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get update -qq
}

# build_package SOURCE-PACKAGE CMAKE-OPTION...: unpacks the source package and installs it into
# the prefix, unless the stamp says this version is there already.
build_package() {
  local package=$1
  shift
  local source_version
  source_version=$(apt-cache showsrc "$package" 2>/dev/null | sed -n 's/^Version: //p' | head -1)
  local stamp=$prefix/$package.stamp
  if [ -n "$source_version" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$source_version" ]; then
    return
  fi
  echo "web-deps: building $package $source_version with emscripten" >&2
  local work=$prefix/src/$package
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq "$package" >"$work/source.log" 2>&1) || {
    cat "$work/source.log" >&2
    echo "web-deps: apt-get source $package failed" >&2
    exit 1
  }
  local tree
  tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)
  if ! { emcmake cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
         cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" &&
         cmake --install "$work/build"; } >"$work/build.log" 2>&1; then
    tail -40 "$work/build.log" >&2
    echo "web-deps: building $package failed (full log: $work/build.log)" >&2
    exit 1
  fi
  rm -rf "$work/build" "$tree"
  echo "$source_version" >"$stamp"
}

ensure_source_list
build_package bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DCMAKE_CXX_FLAGS=-O2
build_package utf8proc -DUTF8PROC_ENABLE_TESTING=OFF
build_package fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF -DCMAKE_CXX_FLAGS=-fexceptions

# Header-only libraries and headers of Debian's -dev packages, linked in.
for header in nlohmann glm stb; do
  ln -sfn "/usr/include/$header" "$prefix/include/$header"
done
# OpenAL Soft's extension header (the loopback device's names) over emscripten's OpenAL headers.
sysroot_al=$(em-config CACHE)/sysroot/include/AL
mkdir -p "$prefix/include/AL"
for header in al.h alc.h; do ln -sfn "$sysroot_al/$header" "$prefix/include/AL/$header"; done
cp -f /usr/include/AL/efx.h "$prefix/include/AL/efx.h"
cp -f /usr/include/AL/alext.h "$prefix/include/AL/openal-soft-alext.h"
# emscripten's headers leave out the calling-convention macros OpenAL Soft's use.
printf '#pragma once\n#include "al.h"\n#include "alc.h"\n#ifndef AL_APIENTRY\n#define AL_APIENTRY\n#endif\n#ifndef ALC_APIENTRY\n#define ALC_APIENTRY\n#endif\n#include "openal-soft-alext.h"\n' \
  >"$prefix/include/AL/alext.h"

# Debian's stb is a library of the headers' implementations; the same for the web.
stb_version=$(dpkg-query -W -f='${Version}' libstb-dev)
if [ "$(cat "$prefix/stb.stamp" 2>/dev/null)" != "$stb_version" ]; then
  echo "web-deps: building stb $stb_version with emscripten" >&2
  mkdir -p "$prefix/src/stb"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n' \
    >"$prefix/src/stb/stb.c"
  emcc -O2 -I/usr/include/stb -c "$prefix/src/stb/stb.c" -o "$prefix/src/stb/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$prefix/src/stb/stb.o"
  echo "$stb_version" >"$prefix/stb.stamp"
fi
echo "$prefix"
