/*
 * Runs the registered cases without creating a Qt application.
 */
#include "harness.h"

int main() {
    return wa::bench::RunAll();
}
