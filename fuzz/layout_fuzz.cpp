// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Both layout functions under any settings and captions with realistic metrics (a font from 1 to
// 400 pixels, digits and characters up to 400 pixels wide): the control is at least one row
// high and no larger than a widget may be; every shown child lies inside it with its row's
// height and a width of its own, a hidden child has width 0 and keeps the rest of its bounds.
#include <array>
#include <climits>
#include <cstdint>

#include "date_edit_layout.h"
#include "fuzz_support.h"
#include "shihan_edit_layout.h"

using namespace wa;

namespace {

constexpr int kLargestWidget = 16777215;

class Metrics : public LayoutMetrics {
  public:
    explicit Metrics(FuzzedDataProvider& data)
        : cell_(data.ConsumeIntegralInRange(1, 400)),
          border_(data.ConsumeIntegralInRange(0, 3)),
          digit_(data.ConsumeIntegralInRange(1, 400)),
          other_(data.ConsumeIntegralInRange(0, 400)),
          themed_(data.ConsumeBool()),
          version6_(data.ConsumeBool()) {}
    int CellHeight() const override { return cell_; }
    int BorderUnit() const override { return border_; }
    // Digits one width, every other byte another: captions of any bytes are measured.
    int TextWidth(std::string_view text) const override {
        int width = 0;
        for (char c : text)
            width += (c >= '0' && c <= '9') ? digit_ : other_;
        return width;
    }
    bool Themed() const override { return themed_; }
    bool Version6OrLater() const override { return version6_; }

  private:
    int cell_, border_, digit_, other_;
    bool themed_, version6_;
};

template <std::size_t N>
std::array<Bounds, N> PreviousBounds(FuzzedDataProvider& data) {
    std::array<Bounds, N> previous{};
    for (Bounds& b : previous)
        b = {data.ConsumeIntegralInRange(0, 4000), data.ConsumeIntegralInRange(0, 4000),
             data.ConsumeIntegralInRange(0, 4000), data.ConsumeIntegralInRange(0, 4000)};
    previous[0].left = 0;  // the era drop-down is never moved from the left edge
    return previous;
}

template <std::size_t N>
void CheckChildren(const std::array<ChildPlacement, N>& children,
                   const std::array<Bounds, N>& previous, int width, int height, int row) {
    WA_FUZZ_CHECK(row > 0 && height >= row && height <= kLargestWidget);
    WA_FUZZ_CHECK(width >= 0 && width <= kLargestWidget);
    for (std::size_t i = 0; i < N; ++i) {
        const Bounds& b = children[i].bounds;
        if (!children[i].visible) {
            WA_FUZZ_CHECK(b.width == 0 && b.left == previous[i].left);
            continue;
        }
        WA_FUZZ_CHECK(b.height == row && b.top >= 0 && b.top + b.height <= height);
        WA_FUZZ_CHECK(b.width > 0 && b.left >= 0 && b.Right() <= width);
    }
}

void DateLayout(FuzzedDataProvider& data) {
    const Metrics metrics(data);
    DateEditLayoutInput input;
    input.style = static_cast<TwaDateEditStyle>(data.ConsumeIntegralInRange(0, 8));
    input.editGengo = data.ConsumeBool();
    input.editAmpm = data.ConsumeBool();
    input.spaceWidth =
        data.ConsumeBool() ? data.ConsumeIntegral<int>() : data.ConsumeIntegralInRange(-50, 50);
    input.yeardigit = data.ConsumeBool() ? yddigit2 : yddigit4;
    for (std::string& caption : input.captions)
        caption = data.ConsumeRandomLengthString(12);
    input.previous = PreviousBounds<kDateChildCount>(data);
    const DateEditLayout out = LayoutDateEdit(input, metrics);
    CheckChildren(out.children, input.previous, out.width, out.height, out.singleHeight);
    WA_FUZZ_CHECK(out.height == out.singleHeight ||
                  out.height == 2 * out.singleHeight - ClampSpaceWidth(input.spaceWidth));
    const bool year = out.children[ChildId(DateChild::YearEdit)].visible;
    WA_FUZZ_CHECK(out.yearMaxLength.has_value() == year);
    if (year)
        WA_FUZZ_CHECK(*out.yearMaxLength == (input.yeardigit == yddigit4 ? 4 : 2));
}

void ShihanLayout(FuzzedDataProvider& data) {
    const Metrics metrics(data);
    ShihanEditLayoutInput input;
    input.editGengo = data.ConsumeBool();
    input.yeardigit = data.ConsumeBool() ? yddigit2 : yddigit4;
    input.caption = data.ConsumeRandomLengthString(12);
    input.eraEntry = data.ConsumeRandomLengthString(12);
    input.periodEntry = data.ConsumeRandomLengthString(16);
    input.previous = PreviousBounds<kShihanChildCount>(data);
    // The period control never moves a child up or down: they stay at the top they were made at.
    for (Bounds& b : input.previous)
        b.top = 0;
    const ShihanEditLayout out = LayoutShihanEdit(input, metrics);
    CheckChildren(out.children, input.previous, out.width, out.height, out.rowHeight);
    // One row without gaps, ending where the period drop-down ends.
    WA_FUZZ_CHECK(out.height == out.rowHeight);
    WA_FUZZ_CHECK(out.width == out.children[ChildId(ShihanChild::ShihanCombo)].bounds.Right());
    WA_FUZZ_CHECK(out.yearMaxLength == (input.yeardigit == yddigit4 ? 4 : 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool())
        DateLayout(data);
    else
        ShihanLayout(data);
    return 0;
}
