// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "shown_text.h"

#include <utility>
#include <vector>

namespace wa {

namespace {
// Looks texts up through one translator shared by the whole process, empty until one is installed,
// then fills numbered markers in the result, so a translation may reorder its arguments.
TextTranslator& Translator() {
    static TextTranslator translator;
    return translator;
}
}  // namespace

void SetTextTranslator(TextTranslator translator) {
    Translator() = std::move(translator);
}

std::string ShownText(const char* source) {
    const TextTranslator& translator = Translator();
    return translator ? translator(source) : std::string(source);
}

std::string ShownText(const char* source, std::initializer_list<std::string> arguments) {
    const std::string text = ShownText(source);
    const std::vector<std::string> args(arguments);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(next - '1');
        // With two arguments, %2 gives n = 1 and inserts args[1], while %3 gives n = 2 and stays
        // as text. Inserted text is not scanned for markers.
        if (text[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += args[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace wa
