// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The core from eight threads at once: era lookups (the first of them reading ICU's data and the
// era file), the era file read again, holidays, dates read from text, and value objects of both
// controls, one per thread. Each thread keeps what it found; the main thread compares it with
// what one thread alone finds afterwards. Under ThreadSanitizer (build-tsan/) any race fails
// the run.
#include <QTest>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "abort.h"
#include "date_edit_value.h"
#include "date_text.h"
#include "era_calendar.h"
#include "era_file.h"
#include "national_holidays.h"
#include "shihan_edit_value.h"

using namespace wa;

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 40;

std::string EraLookups() {
    std::string out;
    for (const std::string& item : EraSelectionItems())
        out += item + ' ';
    for (int year = 1873; year <= 2100; year += 7) {
        const EraOfDay era = EraOfDate(EncodeDate(year, 6, 1).value());
        out += era.era ? era.era->name + std::to_string(era.year) : std::string("-");
    }
    out += std::to_string(GregorianYearOf(EraIndexOfText("平成"), "25", yddigit4, Now()));
    out += std::to_string(EraItemOfInitial(u'H', 0).value_or(-1));
    out += std::to_string(EraDisplayLimit().lastYear);
    return out;
}

std::string EraFileReads() {
    std::string errors;
    std::string out;
    for (const Era& era : WithEraFile(LoadEraTableFromIcu(), errors))
        out += era.name + ' ';
    const auto applied = ApplyEraFile(
        "\xEF\xBB\xBF"
        "2040-04-01 未来 Mirai\n",
        EraTable());
    out += std::holds_alternative<std::vector<Era>>(applied) ? "applied" : "refused";
    return out + errors;
}

std::string Holidays() {
    std::string out;
    for (int year = 2000; year <= 2030; year += 3) {
        for (const Holiday& holiday : HolidaysOfYear(year))
            out += std::string(holiday.name);
    }
    out += std::string(HolidayName({2026, 5, 6}).value_or("-"));
    return out;
}

std::string DateTexts() {
    std::string out;
    for (const char* text : {"平成25年12月27日", "H25.12.27 9:05", "2013/12/27(金)", "R5/1/8",
                             "午後3時5分", "令和元年5月", "x"}) {
        const auto read = ParseDateText(text, EraTable());
        out += read ? std::to_string(read->year * 10000 + read->month * 100 + read->day) : "-";
    }
    out += StrToDate("2013/12/27") ? "date" : "no date";
    return out;
}

// Value objects of this thread only; building each writes the short date format that every
// thread's StrToDate reads.
std::string ValueObjects() {
    std::string out;
    InMemoryEditFields dateFields = MakeDateEditFields();
    dateFields.fields[FieldId(DateField::AmpmCombo)].visible = false;
    DateEditValue date(dateFields);
    date.Build();
    date.SetDateTime(EncodeDate(2013, 12, 27).value());
    out += std::to_string(date.StoredDateTime());
    out += date.PasteText("平成31年4月30日 9:05") ? date.ValueText() : "-";
    try {
        date.SetDateTime(2958466.0);
    } catch (const EAbort&) {
        out += " refused";
    }
    InMemoryEditFields periodFields = MakeShihanEditFields();
    ShihanEditValue period(periodFields);
    period.Build();
    periodFields.SetItems(FieldId(ShihanField::ShihanCombo), ShihanEntries(NendoShihanki));
    period.SetDate(EncodeDate(2013, 2, 15).value());
    out += std::to_string(period.DateValue(1)) + ' ' + std::to_string(period.DateValue(2));
    return out;
}

// An abort that escaped would end the thread and the run: it is kept as a result instead.
std::string Everything() {
    try {
        return EraLookups() + '|' + EraFileReads() + '|' + Holidays() + '|' + DateTexts() + '|' +
               ValueObjects();
    } catch (const EAbort&) {
        return "aborted";
    }
}

}  // namespace

class CoreThreadsTest : public QObject {
    Q_OBJECT

  private slots:
    void eightThreadsFindWhatOneFinds();
};

// Nothing reads the era table before the threads start: its first reading races too.
void CoreThreadsTest::eightThreadsFindWhatOneFinds() {
    std::vector<std::vector<std::string>> found(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < kThreads)
                std::this_thread::yield();
            for (int round = 0; round < kRounds; ++round)
                found[t].push_back(Everything());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const std::string alone = Everything();
    QVERIFY2(alone.find("未来") != std::string::npos, alone.c_str());
    for (int t = 0; t < kThreads; ++t) {
        for (const std::string& result : found[t])
            QCOMPARE(QString::fromStdString(result), QString::fromStdString(alone));
    }
}

QTEST_GUILESS_MAIN(CoreThreadsTest)
#include "core_threads_test.moc"
