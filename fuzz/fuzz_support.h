// What the fuzz targets share: a check that aborts (libFuzzer then keeps the input), reading
// settings and texts from the fuzzer's bytes, and the silent abort told apart from a return.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "abort.h"

#define WA_FUZZ_CHECK(condition)                                                                   \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace wa::fuzz {

// True when body ended in the silent abort; any other exception goes on and ends the run.
template <class Body>
bool Aborts(Body&& body) {
    try {
        body();
        return false;
    } catch (const EAbort&) {
        return true;
    }
}

// A field text: mostly digits, sometimes blanks, signs, full-width digits or any bytes.
inline std::string FieldText(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return data.ConsumeRandomLengthString(16);
        case 1:
            return std::to_string(data.ConsumeIntegral<int>());
        case 2:
            return std::to_string(data.ConsumeIntegralInRange(0, 9999));
        case 3: {
            static const char* const odd[] = {"",   " ",    "　",         " 12 ", "+5",
                                              "-1", "１２", "0x10",       "1e3",  "\t7",
                                              "00", "0",    "99999999999"};
            return odd[data.ConsumeIntegralInRange<std::size_t>(0, std::size(odd) - 1)];
        }
        default:
            return std::to_string(data.ConsumeIntegralInRange(0, 99));
    }
}

// A date-time value: usually a day the controls handle, sometimes anything a double holds.
inline double Value(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return data.ConsumeFloatingPoint<double>();
        case 1:
            return static_cast<double>(data.ConsumeIntegralInRange(-700000, 3000000)) +
                   data.ConsumeProbability<double>() * (data.ConsumeBool() ? 1 : -1);
        default:
            return data.ConsumeFloatingPointInRange(-9860.0, 80000.0);
    }
}

}  // namespace wa::fuzz
