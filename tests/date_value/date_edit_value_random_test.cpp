// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Arbitrary field texts under random settings and styles: whatever is typed, a validation ends
// either in success or in the silent abort, records its fault consistently, and a value it
// accepted is stable when validated again. The quiet reads and writes of the Qt face over the
// same: they never report, a read never touches the fields, and a write either reads back as
// written or changes nothing.
#include <QTest>

#include <cmath>
#include <exception>
#include <random>

#include "date_edit_fixture.h"
#include "recording_message_sink.h"

using namespace wa;
using namespace wa::test;

namespace {

// One fixture lives through all the rounds of a test, so each round starts from the settings,
// value and texts the previous one left. The coverage checks at the end ask for more than a tenth,
// 400 of 4000, of each outcome.
constexpr int kRounds = 4000;
// The fixed seed brings a failing round back on the next run with the same standard library: C++
// fixes the engine's numbers, but not what the distributions make of them. The second test adds 1
// to get a different sequence.
constexpr unsigned kSeed = 20131227;

// The kinds that one refusal may combine. derAllEmpty is not among them, so an "everything empty"
// refusal counts as a fault beyond blank fields.
const TwaDateEditErrors kBlankKinds = {derYearEmpty, derMonthEmpty,  derDayEmpty,   derAMPMEmpty,
                                       derHourEmpty, derMinuteEmpty, derSecondEmpty};

// Every draw of a test comes from one engine, so adding, removing or reordering a draw changes all
// the rounds after it.
class TextSource {
  public:
    explicit TextSource(unsigned seed) : engine_(seed) {}

    // Gives 0 to n - 1. n must be at least 1, as the distribution needs a lower bound that is not
    // above the upper one.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool OneIn(int n) { return Below(n) == 0; }

    // Cases 1, 2 and the default (11 to 13) make plain small numbers in 5 of 14 draws, which keeps
    // valid dates and times frequent enough for the accepted outcome to be reached.
    std::string Text() {
        switch (Below(14)) {
            case 0:
                return {};
            case 1:
            case 2:
                return std::to_string(Below(32));
            case 3:
                return std::to_string(Below(2200));
            case 4:
                return std::to_string(Below(10)).insert(0, 1, '0');
            case 5:
                return std::to_string(Below(100));
            case 6:
                return Pick({" ", "\t", "\r\n", "\x01", "\x1f", " 12 ", "\t7", "　", "　3"});
            case 7:
                return Pick({"ab", "Z", "１２", "二十", "平成", "+5", "-1", "-38", "0x10", "1e3",
                             "12a", "3.5"});
            case 8:
                // The limits of a 32-bit int and a number past them, then the years on both sides
                // of each limit: 1872 and 1873 at the base date, 2087 and 2088 at the end of era
                // form, 9999 and 10000 at the last year.
                return Pick({"2147483647", "-2147483648", "99999999999", "100", "1872", "1873",
                             "2087", "2088", "9999", "10000"});
            case 9:
                // One character repeated 1 to 300 times. The index 0 to 2 picks '9', 'a' or the
                // blank and stops short of the literal's terminator.
                return std::string(static_cast<std::size_t>(1 + Below(300)), "9a "[Below(3)]);
            case 10: {
                std::string text;
                const int length = Below(8);
                // Characters 0 to 127 include NUL, which std::string keeps as an ordinary
                // character inside the text.
                for (int i = 0; i < length; ++i)
                    text += static_cast<char>(Below(128));
                return text;
            }
            default:
                return std::to_string(1 + Below(12));
        }
    }

    TDateTime Value() {
        switch (Below(8)) {
            case 0:
                return std::numeric_limits<double>::quiet_NaN();
            case 1:
                return OneIn(2) ? HUGE_VAL : -HUGE_VAL;
            case 2:
                return std::uniform_real_distribution<double>(-1e7, 1e7)(engine_);
            case 3:
                // Numbers just below the base date, -9859, that still lie on it: before day 0 the
                // time of day is subtracted, so -9859.5 is the base date at noon.
                return std::uniform_real_distribution<double>(-9860.0, -9859.0)(engine_);
            case 4:
                // Rounded down to a whole day, so the time of day is midnight, which the control
                // treats specially when it shows a value.
                return std::floor(std::uniform_real_distribution<double>(-9860, 80000)(engine_));
            default:
                return std::uniform_real_distribution<double>(-9859.0, 80000.0)(engine_);
        }
    }

  private:
    std::string Pick(std::initializer_list<const char*> texts) {
        return *(texts.begin() + Below(static_cast<int>(texts.size())));
    }
    std::mt19937 engine_;
};

// NaN differs from itself under ==, and the date-and-time style stores a written NaN, so two NaNs
// must count as equal here.
bool SameValue(TDateTime a, TDateTime b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

enum class Outcome { Returned, Aborted, OtherException };

// Sorts the three ways a call can end. The text in what is set for OtherException and otherwise
// left alone, so it has meaning for that outcome alone.
template <class Body>
Outcome Run(Body&& body, std::string& what) {
    try {
        body();
        return Outcome::Returned;
    } catch (const EAbort&) {
        return Outcome::Aborted;
    } catch (const std::exception& e) {
        what = e.what();
        return Outcome::OtherException;
    } catch (...) {
        what = "unknown exception";
        return Outcome::OtherException;
    }
}

// A two-digit Western year is read in the current century, so one outside it cannot read back.
bool YearReadsBack(const DateEditFixture& f) {
    // Four-digit years and a hidden year field lose nothing, and an era year is not shortened to
    // two digits, so these cases read back.
    if (f.value.Yeardigit() != yddigit2 || !f.fields.IsVisible(FieldId(DateField::YearEdit)))
        return true;
    if (f.Text(DateField::GengoCombo) != std::string(kWesternItem))
        return true;
    // With the clock pinned in 2013, 2073 gives 20 on both sides and reads back, while 1973 gives
    // 19 and does not. A value with no decodable date returns true, so the caller still makes its
    // stability check.
    const auto date = DecodeDate(f.value.StoredDateTime());
    const auto now = DecodeDate(Now());
    return !date || !now || date->year / 100 == now->year / 100;
}

}  // namespace

class DateEditValueRandomTest : public QObject {
    Q_OBJECT

  private slots:
    // The pinned year decides the century of two-digit years, so the results do not depend on the
    // day of the run.
    void initTestCase() { PinClock(At(2013, 12, 27, 9, 5, 3)); }
    void cleanupTestCase() { PinClock(std::nullopt); }
    void arbitraryTexts();
    void quietReadsAndWrites();
};

void DateEditValueRandomTest::arbitraryTexts() {
    RecordingMessageSink boxes;
    TextSource random(kSeed);
    DateEditFixture f(desYearMonthDayHMS);
    int accepted = 0, refused = 0, blankRefusals = 0;

    for (int round = 0; round < kRounds; ++round) {
        std::string what;
        // Settings change now and then, each through the control's own writer.
        if (random.OneIn(10))
            f.SetStyle(static_cast<TwaDateEditStyle>(random.Below(9)));
        if (random.OneIn(12))
            f.SetEditGengo(!random.OneIn(3));
        if (random.OneIn(12))
            f.SetEditAmpm(random.OneIn(2));
        if (random.OneIn(12))
            f.SetYeardigit(random.OneIn(2) ? yddigit2 : yddigit4);
        if (random.OneIn(12)) {
            // SetGengo validates the fields, which may hold garbled texts from the round before,
            // so an abort is as acceptable as a return.
            const bool gengo = random.OneIn(2);
            QVERIFY2(Run([&] { f.value.SetGengo(gengo); }, what) != Outcome::OtherException,
                     what.c_str());
        }
        f.value.SetCanEmpty(!random.OneIn(4));
        f.value.SetDisplayError(random.OneIn(2));
        if (random.OneIn(6)) {
            const TDateTime written = random.Value();
            const Outcome outcome = Run([&] { f.value.SetDateTime(written); }, what);
            QVERIFY2(outcome != Outcome::OtherException, what.c_str());
            // A refused write records this one kind and nothing left over from an earlier
            // validation.
            if (outcome == Outcome::Aborted)
                QCOMPARE(f.value.ErrorKinds().Bits(),
                         TwaDateEditErrors({derSetDateTimeError}).Bits());
            QVERIFY(SameValue(f.value.StoredDate(), f.value.StoredDateTime()));
        }

        // Some fields keep what they show, the others get arbitrary texts.
        for (DateField field : kAllFields) {
            if (random.OneIn(3))
                continue;
            auto& target = f.Field(field);
            // Below(size + 2) - 1 runs from -1 to size: with 2 items it gives -1, 0, 1 or 2, which
            // covers "nothing selected" and an index one past the last item.
            if (target.kind == FieldKind::Combo)
                f.fields.SetItemIndex(FieldId(field),
                                      random.Below(static_cast<int>(target.items.size()) + 2) - 1);
            else
                f.SetText(field, random.Text());
        }

        const TDateTime before = f.value.StoredDateTime();
        auto typed = f.Texts();
        // A validation clears the selection of an era drop-down that is out of use before it looks
        // at the fields, even when it then refuses, so the expected text there is empty.
        if (!f.value.EditGengo())
            typed[FieldId(DateField::GengoCombo)].clear();
        const std::size_t boxesBefore = boxes.shown.size();
        const std::size_t focusBefore = f.fields.focusCalls.size();

        const Outcome outcome = Run([&] { f.value.ValidateInput(); }, what);
        QVERIFY2(outcome != Outcome::OtherException, what.c_str());
        const TwaDateEditErrors kinds = f.value.ErrorKinds();
        QVERIFY(SameValue(f.value.StoredDate(), f.value.StoredDateTime()));

        if (outcome == Outcome::Aborted) {
            ++refused;
            // Blank means that no bit lies outside kBlankKinds. An empty set would pass this test
            // too, so the check below also asks for at least one kind.
            const bool blank = TwaDateEditErrors(kinds.Bits() & ~kBlankKinds.Bits()).Empty();
            blankRefusals += blank;
            QVERIFY2(kinds.Count() == 1 || (blank && !kinds.Empty()),
                     qPrintable(QString::number(kinds.Bits(), 2)));
            QVERIFY(SameValue(f.value.StoredDateTime(), before));
            QCOMPARE(f.Texts(), typed);
            QCOMPARE(f.fields.focusCalls.size(), focusBefore + 1);
            QCOMPARE(boxes.shown.size(), boxesBefore + (f.value.DisplayError() ? 1 : 0));
            continue;
        }

        ++accepted;
        QVERIFY(kinds.Empty());
        QCOMPARE(boxes.shown.size(), boxesBefore);
        QCOMPARE(f.fields.focusCalls.size(), focusBefore);
        // The accepted value may come from an earlier write, such as a year 1973 now shown as 73.
        // A second validation would read 2073, so the stability check is skipped.
        if (!YearReadsBack(f))
            continue;
        const TDateTime value = f.value.StoredDateTime();
        // Taken after the first validation, because accepting may rewrite the fields, for example
        // 西暦 1989 as an era year. It is this rewritten form that must stay stable.
        const auto shown = f.Texts();
        QVERIFY(Run([&] { f.value.ValidateInput(); }, what) == Outcome::Returned);
        QVERIFY(SameValue(f.value.StoredDateTime(), value));
        QCOMPARE(f.Texts(), shown);
    }

    // The generator reaches both outcomes, and faults beyond blank fields.
    QVERIFY(accepted > kRounds / 10);
    // Blank fields alone could make up the refusals; taking them out shows that time and date
    // faults were reached as well.
    QVERIFY(refused - blankRefusals > kRounds / 10);
}

void DateEditValueRandomTest::quietReadsAndWrites() {
    RecordingMessageSink boxes;
    TextSource random(kSeed + 1);
    DateEditFixture f(desYearMonthDayHMS);
    // A refused exact write may record just one of these three kinds; blank-field and time kinds
    // would mean that a fault of the typed texts leaked into it.
    const TwaDateEditErrors refusals = {derSetDateTimeError, derBeforeBaseDate, derChangeGengo};
    int written = 0, refused = 0;
    const auto readDateTime = [](DateEditValue& v) { return v.DateTime(); };

    for (int round = 0; round < kRounds; ++round) {
        std::string what;
        if (random.OneIn(8))
            f.SetStyle(static_cast<TwaDateEditStyle>(random.Below(9)));
        if (random.OneIn(10))
            f.SetEditAmpm(random.OneIn(2));
        if (random.OneIn(10))
            f.SetYeardigit(random.OneIn(2) ? yddigit2 : yddigit4);
        if (random.OneIn(10)) {
            const bool gengo = random.OneIn(2);
            QVERIFY2(Run([&] { f.value.SetGengo(gengo); }, what) != Outcome::OtherException,
                     what.c_str());
        }
        // With error display on in every round, an unchanged box count shows that the calls
        // themselves are quiet.
        f.value.SetDisplayError(true);
        for (DateField field : kAllFields) {
            if (random.OneIn(2))
                continue;
            auto& target = f.Field(field);
            if (target.kind == FieldKind::Combo)
                f.fields.SetItemIndex(FieldId(field),
                                      random.Below(static_cast<int>(target.items.size()) + 2) - 1);
            else
                f.SetText(field, random.Text());
        }
        // Both counts are compared only after the write, so they cover the quiet read and the
        // quiet write together.
        const std::size_t boxesBefore = boxes.shown.size();
        const std::size_t focusBefore = f.fields.focusCalls.size();

        // A read leaves the fields as they are.
        const auto typed = f.Texts();
        std::optional<TDateTime> read;
        QVERIFY2(Run([&] { read = f.value.ReadQuietly(kEmptyMarker, readDateTime); }, what) ==
                     Outcome::Returned,
                 what.c_str());
        QCOMPARE(f.Texts(), typed);

        const TDateTime value = random.Value();
        const TDateTime before = f.value.StoredDateTime();
        bool ok = false;
        // WriteExactly tells of a refusal by returning false; an abort would fail the test here.
        QVERIFY2(Run([&] { ok = f.value.WriteExactly(value); }, what) == Outcome::Returned,
                 what.c_str());
        QCOMPARE(boxes.shown.size(), boxesBefore);
        QCOMPARE(f.fields.focusCalls.size(), focusBefore);
        if (!ok) {
            ++refused;
            QCOMPARE(f.Texts(), typed);
            QVERIFY(SameValue(f.value.StoredDateTime(), before));
            QCOMPARE(f.value.ErrorKinds().Count(), 1);
            QVERIFY(refusals.Bits() & f.value.ErrorKinds().Bits());
            continue;
        }
        ++written;
        QVERIFY(f.value.ErrorKinds().Empty());
        // The fields read back as the value stored, quietly and by a validation.
        read = f.value.ReadQuietly(kEmptyMarker, readDateTime);
        // The comparison is with the stored value and not with the one passed in, so it checks
        // that fields and store agree whatever the style keeps of a value.
        QVERIFY(read && SameValue(*read, f.value.StoredDateTime()));
        QVERIFY(Run([&] { f.value.ValidateInput(); }, what) == Outcome::Returned);
        QVERIFY(SameValue(f.value.StoredDateTime(), *read));
    }
    QVERIFY(written > kRounds / 10);
    QVERIFY(refused > kRounds / 10);
}

QTEST_GUILESS_MAIN(DateEditValueRandomTest)
#include "date_edit_value_random_test.moc"
