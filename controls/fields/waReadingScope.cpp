/*
 * Holds the control in its reading state until scope end calls Loaded().
 */
#include "waReadingScope.h"

#include "waFieldHost.h"

TwaReadingScope::TwaReadingScope(TwaFieldHost& control) : control_(control) {
    control_.SetReading(true);
}

TwaReadingScope::~TwaReadingScope() {
    control_.Loaded();
}
