#!/bin/sh
# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
#
# Lists the functions of libWaControls (the core built in) that Koyomi and Kibetsu run from their
# start to their first paint and exit, one mangled name a line: the libraries' linker places
# these first in their code (controls/start_up_functions.txt), so that a program's start pages
# in a few contiguous pages of each library rather than nearly all of them.
#
#   bench/list_start_up_functions.sh build-release > controls/start_up_functions.txt
#
# Needs a shared Release tree and valgrind. Run it again when the start-up path changes: a
# function missing from the list still works, it only lies among the rest.
set -eu
build=${1:?usage: $0 BUILD_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for program in koyomi kibetsu; do
    QT_QPA_PLATFORM=offscreen WA_EXIT_AFTER_FIRST_PAINT=1 \
        valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/$program.out" \
        "$build/$program/$program" >/dev/null 2>&1
    callgrind_annotate --threshold=100 "$scratch/$program.out"
done | sed -n -E 's/^.* [?]{3}:([^ ]+) \[.*\/lib(WaCore|WaControls)\.so[^]]*\]$/\1/p' |
    grep -v '^0x' | LC_ALL=C sort -u
