// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Writes the era rules of the ICU this is built with as C++ (kBuiltIcuVersion, kBuiltRules) to
// the file its one argument names, for built_era_rules.cpp. Ends with status 1, writing
// nothing, when ICU's data cannot be read.
#include <unicode/uclean.h>
#include <unicode/uversion.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "icu_era_rules.h"

namespace {

// text as a C++ string literal, every byte in octal, so that no escape runs into the next
// character and the source stays ASCII.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char byte : text) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\%03o", byte);
        out += escape;
    }
    return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: era_rules_source OUTPUT\n";
        return 2;
    }
    const std::vector<wa::IcuEraRule> rules = wa::ReadIcuEraRules();
    UVersionInfo version;
    u_getVersion(version);
    // ICU keeps what it has opened until it is cleaned up, which a leak checker would report.
    u_cleanup();
    if (rules.empty()) {
        std::cerr << "era_rules_source: ICU's Japanese era data cannot be read\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << "// Written by era_rules_source from ICU " << int(version[0]) << '.' << int(version[1])
        << '.' << int(version[2]) << '.' << int(version[3]) << "; not to be edited.\n";
    out << "constexpr unsigned char kBuiltIcuVersion[] = {" << int(version[0]) << ", "
        << int(version[1]) << ", " << int(version[2]) << ", " << int(version[3]) << "};\n";
    out << "constexpr BuiltRule kBuiltRules[] = {\n";
    for (const wa::IcuEraRule& rule : rules)
        out << "    {" << rule.start.year << ", " << rule.start.month << ", " << rule.start.day
            << ", " << (rule.named ? "true" : "false") << ", " << Literal(rule.name) << ", "
            << Literal(rule.shortName) << ", " << int(rule.initial) << "},\n";
    out << "};\n";
    out.close();
    return out ? 0 : 1;
}
