#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# Builds the Debian packages in build folder DIR (created when missing): a Release build for
# /usr with a shared library (exporting the public classes only) and Debian's build flags, then
# CPack. The packages end up in DIR/packages/. Usage: packaging/build_packages.sh DIR [JOBS]
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"
jobs="${2:-$(nproc 2>/dev/null || echo 2)}"
# Every hardening feature, and no debugging information in what is shipped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
# Configured every time, so that a build folder of an earlier configuration takes these settings.
cmake -S "$source_dir" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_SHARED_LIBS=ON -DWA_BUILD_TESTS=OFF -DWA_INTERNAL_EXPORTS=OFF -DWA_BUILD_DOCS=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j "$jobs"
rm -rf "$dir/packages"
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/packages/*.deb
