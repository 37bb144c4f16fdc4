// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "harness.h"

int main() {
    return wa::bench::RunAll();
}
