// Age in completed years and months, in ordinary (AgeType 0) or legal (any other) counting.
#pragma once

#include "date_time.h"

namespace wa {

// Always writes gAge and gMonth; on false both are 0. Never throws.
bool GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int& gAge, int& gMonth);

}  // namespace wa
