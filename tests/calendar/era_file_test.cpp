// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The site's era file: reading its lines into eras added before the system data's, each kind of
// wrong file, where it is looked for, and the one line of standard error a wrong file leaves.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <string>
#include <variant>

#include "calendar_support.h"
#include "era_calendar.h"
#include "era_file.h"

using namespace Qt::StringLiterals;

using calendar_test::MakeEra;

namespace {

// The system data as ICU gives it today: 令和 first, each with its initial.
std::vector<wa::Era> SystemEras() {
    // Listed newest first, the order in which the tests expect a table to come back. Comparisons
    // against SystemDescribed() are order-sensitive, so moving an entry here shifts every expected
    // list.
    std::vector<wa::Era> eras = {MakeEra("令和", 2019, 5, 1), MakeEra("平成", 1989, 1, 8),
                                 MakeEra("昭和", 1926, 12, 25), MakeEra("大正", 1912, 7, 30),
                                 MakeEra("明治", 1868, 9, 8)};
    // Matched to the eras by position: R goes to 令和, H to 平成, S to 昭和, T to 大正 and M to 明治. The
    // loop stops at eras.size(), so the string's terminator is not used as an initial. An era
    // added above needs its letter at the same place here.
    const char initials[] = "RHSTM";
    for (std::size_t i = 0; i < eras.size(); ++i)
        eras[i].initial = initials[i];
    return eras;
}

// The table as "name first-day initial|from-file" entries, newest first.
QStringList Describe(const std::vector<wa::Era>& eras) {
    QStringList list;
    for (const wa::Era& era : eras) {
        // Flattens an era to one string, so that a failed list comparison prints readable entries.
        // An era without an initial shows '-', and one read from a file ends in " file": 未来 with
        // initial M becomes "未来 2040-04-01 M file". asprintf reads %s as UTF-8, which keeps the
        // Japanese names intact.
        list << QString::asprintf("%s %04d-%02d-%02d %c%s", era.name.c_str(), era.firstDay.year,
                                  era.firstDay.month, era.firstDay.day,
                                  era.initial ? era.initial : '-', era.fromFile ? " file" : "");
    }
    return list;
}

QStringList SystemDescribed() {
    return Describe(SystemEras());
}

// Sets or unsets (nullptr) an environment variable for the life of a test function.
class ScopedEnv {
  public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // callers pass string literals. The value is read only during construction. The old state has
    // to be saved before the variable is changed.
    ScopedEnv(const char* name, const QByteArray* value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Puts back what the constructor found. had_ keeps a variable that was set but empty apart
    // from one that was not set at all, since the saved text is empty in both cases.
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly after another object had changed
    // it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool had_ = false;
    QByteArray old_;
};

// Creates the parent folders first, so a test can name a nested path in an empty scratch folder.
// The text is flushed when the QFile is destroyed at the end, so the code under test can read it
// once this returns. A failed QVERIFY here marks the test as failed but returns from this helper
// alone; the calling test function carries on.
void Write(const QString& path, const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// One valid entry that is newer than every era of SystemEras(). Its romanised name gives it the
// initial M, which 明治 has too; the lookup by initial in addedEraRulesTheDaysFromItsFirstDay()
// depends on that clash.
constexpr const char* kFuture = "2040-04-01 未来 Mirai\n";

}  // namespace

// Qt Test runs the private slots as test functions and pairs each one with the slot of the same
// name ending in _data, which supplies its rows. A slot without such a partner runs once. A new
// pair must keep this naming, or the _data slot is not used as a table.
class EraFileTest : public QObject {
    Q_OBJECT

  private slots:
    void acceptedFiles_data();
    void acceptedFiles();
    void wrongFiles_data();
    void wrongFiles();
    void addedEraRulesTheDaysFromItsFirstDay();
    void displayLimitMovesToTheFileEra();
    void sevenSlotsHoldTheCombinedList();

    void placesLookedIn_data();
    void placesLookedIn();
    void fileThatCannotBeUsed_data();
    void fileThatCannotBeUsed();
    void fileThatWouldPushASystemEraOut_data();
    void fileThatWouldPushASystemEraOut();
    void wrongFileLeavesOneLineAndTheSystemData();
    void messagesShowNoControlCharacter_data();
    void messagesShowNoControlCharacter();
    void lineWithEscapeSequencesIsShownEscaped();
    void goodFileLeavesNoLine();
};

// Each row gives the file's text and the entries expected in front of the system data's. An empty
// list means that the text is accepted and changes nothing.
void EraFileTest::acceptedFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("added");  // the entries before the system data's
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("comments and blank lines")
        << QByteArray("# eras of this site\n\n   \t\n#2040-04-01 未来\n") << QStringList{};
    // Without a romanised name, a name in Japanese script yields no initial, hence the '-'.
    QTest::newRow("a new era") << QByteArray("2040-04-01 未来\n")
                               << QStringList{u"未来 2040-04-01 - file"_s};
    QTest::newRow("with its romanised name")
        << QByteArray(kFuture) << QStringList{u"未来 2040-04-01 M file"_s};
    // The initial is stored as a capital, whatever the case in the file.
    QTest::newRow("romanised in lower case")
        << QByteArray("2040-04-01 未来 mirai") << QStringList{u"未来 2040-04-01 M file"_s};
    QTest::newRow("a Latin name is its own romanised name")
        << QByteArray("2040-04-01 Kibou") << QStringList{u"Kibou 2040-04-01 K file"_s};
    // An entry that repeats an era of the system data is checked against it and adds nothing, so
    // one new entry results from three lines. "Reiwa" passes because its first letter matches the
    // initial R.
    QTest::newRow("known eras that agree, then a new one")
        << QByteArray("1989-01-08 平成\n2019-05-01 令和 Reiwa\n2040-04-01 未来\n")
        << QStringList{u"未来 2040-04-01 - file"_s};
    // The file runs from oldest to newest while the table runs the other way, so the two entries
    // come back in reverse.
    QTest::newRow("two new eras, newest first in the table")
        << QByteArray("2040-04-01 未来\n2090-10-01 遠未来\n")
        << QStringList{u"遠未来 2090-10-01 - file"_s, u"未来 2040-04-01 - file"_s};
    QTest::newRow("CRLF, tabs and a comment after the entry")
        << QByteArray("\t2040-04-01\t未来  Mirai # from the gazette\r\n")
        << QStringList{u"未来 2040-04-01 M file"_s};
    QTest::newRow("no line end at the end")
        << QByteArray("2040-04-01 未来") << QStringList{u"未来 2040-04-01 - file"_s};
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows. Written as one piece, "\xBF2040" would be read as a single oversized escape.
    QTest::newRow("a byte-order mark before the first line")
        << QByteArray(
               "\xEF\xBB\xBF"
               "2040-04-01 未来 Mirai\n")
        << QStringList{u"未来 2040-04-01 M file"_s};
    // Both names are exactly 16 characters long. The Japanese one takes 48 bytes in UTF-8, so this
    // row fails if the limit is ever counted in bytes. The rows with 17 in wrongFiles_data() hold
    // the other side of the limit.
    QTest::newRow("the longest name and romanised name")
        << QByteArray("2040-04-01 未来未来未来未来未来未来未来未来 Abcdefghijklmnop")
        << QStringList{u"未来未来未来未来未来未来未来未来 2040-04-01 A file"_s};
    // Year 99 of an era that begins in 9901 is 9901 + 98 = 9999, the last year with four digits. A
    // start one day later would take year 99 to 10000, which wrongFiles_data() expects to be
    // refused.
    QTest::newRow("the latest first day")
        << QByteArray("9901-12-31 終") << QStringList{u"終 9901-12-31 - file"_s};
    // Seven is the most entries a file may have, and known eras count towards it. The two new ones
    // also just fit the table: 5 + 2 = 7.
    QTest::newRow("seven entries, two of them new")
        << QByteArray(
               "1868-09-08 明治\n1912-07-30 大正\n1926-12-25 昭和\n1989-01-08 平成\n"
               "2019-05-01 令和\n2040-04-01 未来\n2090-10-01 遠未来\n")
        << QStringList{u"遠未来 2090-10-01 - file"_s, u"未来 2040-04-01 - file"_s};
    // The earliest first day a new era can have here. On 2019-05-01 itself an unknown name is an
    // error, as a row of wrongFiles_data() shows.
    QTest::newRow("the day after the newest era began")
        << QByteArray("2019-05-02 新") << QStringList{u"新 2019-05-02 - file"_s};
}

void EraFileTest::acceptedFiles() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, added);
    auto result = wa::ApplyEraFile(text.toStdString(), SystemEras());
    // Checked before std::get, which would throw if the result held an error instead of a table.
    QVERIFY(std::holds_alternative<std::vector<wa::Era>>(result));
    QCOMPARE(Describe(std::get<std::vector<wa::Era>>(result)), added + SystemDescribed());
}

// Each row gives a text, the number of the line that must be blamed and a fragment of the message.
// Only a fragment is compared, so the wording around it can change without touching the row.
void EraFileTest::wrongFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");  // a part of the description
    QTest::newRow("date without leading zeros") << QByteArray("2040-4-1 未来") << 1 << "not a date";
    QTest::newRow("name before the date") << QByteArray("未来 2040-04-01") << 1 << "not a date";
    QTest::newRow("slashes") << QByteArray("2040/04/01 未来") << 1 << "not a date";
    QTest::newRow("date only") << QByteArray("2040-04-01") << 1 << "expected";
    QTest::newRow("too many words") << QByteArray("2040-04-01 未来 Mirai era") << 1 << "more";
    // This and the next two rows have the right shape but name no day of the calendar. They expect
    // "not a day", while text of the wrong shape, as in the rows above, expects "not a date".
    QTest::newRow("30 February") << QByteArray("2040-02-30 未来") << 1 << "not a day";
    QTest::newRow("month 13") << QByteArray("2040-13-01 未来") << 1 << "not a day";
    QTest::newRow("year 0000") << QByteArray("0000-01-01 未来") << 1 << "not a day";
    QTest::newRow("out of order") << QByteArray("2090-10-01 遠未来\n2040-04-01 未来") << 2
                                  << "out of order";
    // First days must strictly increase, so an equal day counts as out of order and the second
    // line is blamed.
    QTest::newRow("the same day twice")
        << QByteArray("2040-04-01 未来\n2040-04-01 遠未来") << 2 << "out of order";
    QTest::newRow("the same name twice")
        << QByteArray("2040-04-01 未来\n2090-10-01 未来") << 2 << "named twice";
    // A known name is compared with the system data's own first day, and the message quotes that
    // day so the user can correct the entry.
    QTest::newRow("a known era on another day")
        << QByteArray("2019-05-02 令和") << 1 << "began on 2019-05-01";
    // An entry dated no later than the newest system era has to match one of the known eras. A
    // file can therefore extend the table at its new end but cannot insert an era into the past.
    QTest::newRow("an unknown era among the known ones")
        << QByteArray("2000-01-01 架空") << 1 << "no era of the system data";
    QTest::newRow("an unknown era on a known era's first day")
        << QByteArray("2019-05-01 架空") << 1 << "no era of the system data";
    // The name is looked up even when the date lies past the newest era, so a known name cannot be
    // reused for a new one.
    QTest::newRow("a known name on a new day")
        << QByteArray("2040-04-01 平成") << 1 << "began on 1989-01-08";
    // "Heisei" would give H where the system data has R for 令和. A romanised name on a known era
    // can confirm the initial but not change it.
    QTest::newRow("a known era with another initial")
        << QByteArray("2019-05-01 令和 Heisei") << 1 << "initial of 令和 is R";
    QTest::newRow("a romanised name that is not Latin")
        << QByteArray("2040-04-01 未来 みらい") << 1 << "romanised";
    QTest::newRow("西暦 is no era") << QByteArray("2040-04-01 西暦") << 1 << "not an era";
    QTest::newRow("not UTF-8") << QByteArray("2040-04-01 \xff\xfe") << 1 << "UTF-8";
    QTest::newRow("a control character") << QByteArray("2040-04-01 未\x01来") << 1 << "UTF-8";
    QTest::newRow("a bidirectional override in the name")
        << QByteArray("2040-04-01 未\u202E来") << 1 << "U+202E, a bidirectional control";
    QTest::newRow("a left-to-right mark in the name")
        << QByteArray("2040-04-01 未来\u200E") << 1 << "U+200E, a bidirectional control";
    QTest::newRow("an isolate in the romanised name")
        << QByteArray("2040-04-01 未来 Mi\u2067rai") << 1 << "romanised name holds U+2067";
    QTest::newRow("an escape sequence in the name")
        << QByteArray("2040-04-01 未\x1b[2J来") << 1 << "U+001B, a control";
    QTest::newRow("a paragraph separator in the name")
        << QByteArray("2040-04-01 未来\u2029") << 1 << "U+2029, a line separator";
    // U+009B is a single control character but two bytes in UTF-8, C2 9B. Neither byte is in the
    // ASCII control range, so a check of single bytes for values below 0x20 would miss it.
    QTest::newRow("a C1 control in the name")
        << QByteArray("2040-04-01 未\u009B来") << 1 << "U+009B, a control";
    QTest::newRow("a name of 17 characters")
        << QByteArray("2040-04-01 未来未来未来未来未来未来未来未来未") << 1 << "longer than 16";
    QTest::newRow("a romanised name of 17 letters")
        << QByteArray("2040-04-01 未来 Abcdefghijklmnopq") << 1 << "longer than 16";
    // The whole text is 60,011 bytes, below the 64 KiB at which the file itself is refused, so a
    // file like this would reach the length rule for names.
    QTest::newRow("a 60 KB name") << QByteArray("2040-04-01 ") + QByteArray(60000, 'A') << 1
                                  << "longer than 16";
    QTest::newRow("a first day whose year 99 is past 9999")
        << QByteArray("9902-01-01 終") << 1 << "after 9901-12-31";
    QTest::newRow("the last day of the date type")
        << QByteArray("9999-12-31 終") << 1 << "after 9901-12-31";
    QTest::newRow("a byte-order mark inside the text") << QByteArray(
                                                              "2040-04-01 未来\n\xEF\xBB\xBF"
                                                              "2090-10-01 遠未来")
                                                       << 2 << "not a date";
    // Builds lines such as "2040-01-01 E2040", in order and with distinct names, so that nothing
    // but their number can be wrong. The eighth line is the first one over the limit and is the
    // one blamed.
    QByteArray eight;
    for (int year = 2040; year < 2048; ++year)
        eight += QByteArray::number(year) + "-01-01 E" + QByteArray::number(year) + '\n';
    QTest::newRow("eight eras") << eight << 8 << "more than 7 eras";
    QByteArray many;
    for (int year = 2040; year < 2040 + 2800; ++year)
        many += QByteArray::number(year) + "-01-01 E" + QByteArray::number(year) + '\n';
    QTest::newRow("2,800 eras") << many << 8 << "more than 7 eras";
    QTest::newRow("the wrong line after good ones")
        << QByteArray("# site eras\n\n2040-04-01 未来\n2041-13-01 x\n") << 4 << "not a day";
}

void EraFileTest::wrongFiles() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, what);
    auto result = wa::ApplyEraFile(text.toStdString(), SystemEras());
    QVERIFY(std::holds_alternative<wa::EraFileError>(result));
    // A reference into result, which must stay alive until the last check below.
    const wa::EraFileError& error = std::get<wa::EraFileError>(result);
    QCOMPARE(error.line, line);
    // The full message is printed on failure, since a failed contains() alone would not show what
    // was reported.
    QVERIFY2(QString::fromStdString(error.what).contains(what), error.what.c_str());
}

// Installed as the table, the added era is in force from its first day on: the day before is
// the last of 令和, and years typed under it count from its first year.
void EraFileTest::addedEraRulesTheDaysFromItsFirstDay() {
    // std::get throws if the text is refused, which ends the test here instead of letting it run
    // on the wrong table.
    auto table = std::get<std::vector<wa::Era>>(wa::ApplyEraFile(kFuture, SystemEras()));
    const calendar_test::ScopedEraTable installed(table);
    // The eras start at item 1 of the selection list, newest first. The item numbers used at the
    // end of this function count the same way.
    QCOMPARE(QString::fromStdString(wa::EraSelectionItems()[1]), QStringLiteral("未来"));
    const wa::EraOfDay before = wa::EraOfDate(calendar_test::At("2040-03-31"));
    QVERIFY(before.era);
    QCOMPARE(QString::fromStdString(before.era->name), QStringLiteral("令和"));
    // The first calendar year is year 1, so 2040 is 2040 - 2019 + 1 = 22.
    QCOMPARE(before.year, 22);
    const wa::EraOfDay first = wa::EraOfDate(calendar_test::At("2040-04-01"));
    QVERIFY(first.era);
    QCOMPARE(QString::fromStdString(first.era->name), QStringLiteral("未来"));
    QCOMPARE(first.year, 1);
    // Year 3 typed with item 1, 未来, selected is 2040 + 3 - 1 = 2042.
    QCOMPARE(wa::GregorianYearOf(1, "3", wa::yddigit4, 0), 2042);
    // Both 未来 and 明治 have the initial M. Starting from item 0 the search finds item 1; starting
    // from item 1 it moves on to item 6, where 明治 stands after 令和, 平成, 昭和 and 大正. The typed letter
    // is lower case, so the match ignores case.
    QCOMPARE(wa::EraItemOfInitial(u'm', 0), std::optional(1));
    QCOMPARE(wa::EraItemOfInitial(u'm', 1), std::optional(6));
}

void EraFileTest::displayLimitMovesToTheFileEra() {
    {
        // The inner block ends the life of this table before the next one is installed.
        const calendar_test::ScopedEraTable installed(SystemEras());
        // This is year 99 of 平成: 1989 + 98 = 2087. With the file era in the table the limit
        // becomes year 99 of 未来, 2040 + 98 = 2138.
        QCOMPARE(wa::EraDisplayLimit().lastYear, 2087);
        QCOMPARE(QString::fromUtf8(wa::EraDisplayLimit().era), QStringLiteral("平成"));
    }
    auto table = std::get<std::vector<wa::Era>>(wa::ApplyEraFile(kFuture, SystemEras()));
    const calendar_test::ScopedEraTable installed(table);
    QCOMPARE(wa::EraDisplayLimit().lastYear, 2138);
    QCOMPARE(QString::fromUtf8(wa::EraDisplayLimit().era), QStringLiteral("未来"));
}

// A file era added to seven eras of the system data pushes the oldest out of the drop-down.
void EraFileTest::sevenSlotsHoldTheCombinedList() {
    auto system = calendar_test::SevenEras();
    // ApplyEraFile() accepts this although the combined list has eight eras. The check for room in
    // the table shows up in WithEraFile(), which fileThatWouldPushASystemEraOut() covers.
    auto table = std::get<std::vector<wa::Era>>(wa::ApplyEraFile("2200-01-01 遠未来", system));
    const calendar_test::ScopedEraTable installed(table);
    const std::vector<std::string> items = wa::EraSelectionItems();
    // Eight items are the one at index 0, which is not one of the seven slots, and seven eras. The
    // new era takes the first slot, so the last one falls to 大正.
    QCOMPARE(items.size(), std::size_t(8));
    QCOMPARE(QString::fromStdString(items[1]), QStringLiteral("遠未来"));
    QCOMPARE(QString::fromStdString(items[7]), QStringLiteral("大正"));
}

// Each row lists the files that exist, the three variables and the file that must be found. "-" is
// needed as a marker for unset because an empty value is a case of its own.
void EraFileTest::placesLookedIn_data() {
    QTest::addColumn<QStringList>("files");  // written, relative to a scratch folder
    QTest::addColumn<QByteArray>("named");   // WACONTROLS_ERA_FILE, relative; "-" unset
    QTest::addColumn<QByteArray>("home");    // XDG_CONFIG_HOME, relative; "-" unset
    QTest::addColumn<QByteArray>("dirs");    // XDG_CONFIG_DIRS, relative folders; "-" unset
    QTest::addColumn<QString>("found");      // relative; empty for none
    const QString user = u"user/WaControls/eras.conf"_s;
    const QString site = u"site/WaControls/eras.conf"_s;
    const QString vendor = u"vendor/WaControls/eras.conf"_s;
    // The user's file exists as well, so the row proves that the named file comes first and not
    // merely that it can be found.
    QTest::newRow("the named file") << QStringList{user, u"mine.conf"_s} << QByteArray("mine.conf")
                                    << QByteArray("user") << QByteArray("-") << "mine.conf";
    // A variable that is set but empty counts as not naming a file, and the search goes on to the
    // user's folder.
    QTest::newRow("empty name: the user's")
        << QStringList{user} << QByteArray("") << QByteArray("user") << QByteArray("-") << user;
    QTest::newRow("the user's before the site's")
        << QStringList{user, site} << QByteArray("-") << QByteArray("user") << QByteArray("site")
        << user;
    // "site" comes first in the list but holds no file, so the search must go on to "vendor"
    // instead of stopping at the first folder.
    QTest::newRow("the first folder of the list that has one")
        << QStringList{vendor} << QByteArray("-") << QByteArray("user") << QByteArray("site:vendor")
        << vendor;
    // A relative XDG_CONFIG_HOME is passed over in favour of $HOME/.config. The file under "user"
    // is written too, but no variable points there, so it must not be found.
    QTest::newRow("relative user folder: $HOME/.config")
        << QStringList{u".config/WaControls/eras.conf"_s, user} << QByteArray("-")
        << QByteArray("relative") << QByteArray("-") << ".config/WaControls/eras.conf";
    QTest::newRow("none anywhere") << QStringList{} << QByteArray("-") << QByteArray("user")
                                   << QByteArray("site:vendor") << "";
}

// Relative values in the table are made absolute in a scratch folder, which is also $HOME;
// "relative" stays relative, and /etc/xdg is never looked in unless XDG_CONFIG_DIRS is unset.
void EraFileTest::placesLookedIn() {
    QFETCH(QStringList, files);
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, dirs);
    QFETCH(QString, found);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QByteArray root = scratch.path().toUtf8() + '/';
    for (const QString& file : files)
        Write(QString::fromUtf8(root + file.toUtf8()), kFuture);
    // Puts the scratch folder in front of each part of a colon-separated list: "site:vendor"
    // becomes "<root>site:<root>vendor". An empty value and "relative" pass through unchanged,
    // because those rows test exactly these values.
    const auto absolute = [&](const QByteArray& value) {
        if (value.isEmpty() || value == "relative")
            return value;
        QByteArray list;
        for (const QByteArray& part : value.split(':'))
            list += (list.isEmpty() ? "" : ":") + root + part;
        return list;
    };
    const QByteArray namedValue = absolute(named), homeValue = absolute(home),
                     dirsValue = absolute(dirs), homeFolder = scratch.path().toUtf8();
    // These objects need names: an unnamed temporary would restore its variable at the end of its
    // own statement, before FindEraFile() runs. Being declared after scratch, they are destroyed
    // first, so the environment is back in place before the folder is removed.
    const ScopedEnv a("WACONTROLS_ERA_FILE", named == "-" ? nullptr : &namedValue);
    const ScopedEnv b("XDG_CONFIG_HOME", home == "-" ? nullptr : &homeValue);
    const QByteArray noDirs = root + "nowhere";
    // For "-" this points at a folder that does not exist instead of unsetting the variable.
    // Unset, the search would fall back to /etc/xdg and the result would depend on the machine
    // running the test.
    const ScopedEnv c("XDG_CONFIG_DIRS", dirs == "-" ? &noDirs : &dirsValue);
    const ScopedEnv d("HOME", &homeFolder);
    // The rows run in one process with different variables, so the environment has to be read
    // afresh on each call; a cached answer would fail here.
    const std::optional<std::string> file = wa::FindEraFile();
    // No file and an empty "found" both turn into a null string, so a single comparison covers
    // both outcomes.
    QCOMPARE(file ? QString::fromStdString(*file) : QString(),
             found.isEmpty() ? QString() : QString::fromUtf8(root) + found);
}

void EraFileTest::fileThatCannotBeUsed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    QTest::newRow("missing") << "missing"
                             << "cannot be read";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
    QTest::newRow("too large") << "large"
                               << "is larger than 64 KiB";
    // Opening either for reading would wait for a writer or a key press.
    QTest::newRow("a FIFO") << "fifo"
                            << "is not a regular file";
    QTest::newRow("a device") << "device"
                              << "is not a regular file";
}

// A named file that cannot be used leaves one line naming it and the system data unchanged.
void EraFileTest::fileThatCannotBeUsed() {
    // The kind decides what is placed at the path. "missing" matches none of the branches below,
    // so nothing is created for it.
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QTemporaryDir scratch;
    QByteArray path = scratch.path().toUtf8() + "/eras.conf";
    if (kind == u"folder"_s)
        QVERIFY(QDir().mkpath(QString::fromUtf8(path)));
    // The padding is one long comment after a valid entry, so the text would be accepted if it
    // were shorter. Only the size, 65,536 bytes plus the entry, can be the reason for refusing it.
    if (kind == u"large"_s)
        Write(QString::fromUtf8(path), QByteArray(kFuture) + QByteArray(64 * 1024, '#'));
    // Nothing opens the other end of this FIFO, so a plain blocking open for reading would hang
    // the test instead of failing it.
    if (kind == u"fifo"_s)
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
    // Replaces the scratch path before the variable is set, so the message is expected to name the
    // device.
    if (kind == u"device"_s)
        path = "/dev/tty";
    const ScopedEnv named("WACONTROLS_ERA_FILE", &path);
    std::string errors;
    QCOMPARE(Describe(wa::WithEraFile(SystemEras(), errors)), SystemDescribed());
    const QString line = QString::fromStdString(errors);
    QCOMPARE(line.count(u'\n'), 1);
    // Only the start of the line is compared, since the rows give the reason and not what follows
    // it.
    QVERIFY2(line.startsWith(u"WaControls: era file "_s + QString::fromUtf8(path) + u": "_s + what),
             qPrintable(line));
}

void EraFileTest::fileThatWouldPushASystemEraOut_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("what");
    // Five system eras and three new ones make eight, one more than the table holds. Two new ones
    // would just fit.
    QTest::newRow("three new eras")
        << QByteArray("2040-04-01 未来\n2090-10-01 遠未来\n2140-01-01 更未来\n")
        << "adds 3 eras, but the era table holds 7 and the system data fills 5 of them";
    // Seven entries are within the limit for a file, so ApplyEraFile() has no reason to refuse the
    // count. It is the room left in the table that rules the file out.
    QTest::newRow("seven new eras")
        << QByteArray(
               "2040-01-01 一\n2041-01-01 二\n2042-01-01 三\n2043-01-01 四\n"
               "2044-01-01 五\n2045-01-01 六\n2046-01-01 七\n")
        << "adds 7 eras, but the era table holds 7 and the system data fills 5 of them";
}

// The table holds seven eras: a file that adds more than the system data leaves room for is
// ignored whole, and no era of the system data drops out of the drop-down.
void EraFileTest::fileThatWouldPushASystemEraOut() {
    QFETCH(QByteArray, text);
    QFETCH(QString, what);
    QTemporaryDir scratch;
    const QByteArray path = scratch.path().toUtf8() + "/eras.conf";
    Write(QString::fromUtf8(path), text);
    const ScopedEnv named("WACONTROLS_ERA_FILE", &path);
    std::string errors;
    QCOMPARE(Describe(wa::WithEraFile(SystemEras(), errors)), SystemDescribed());
    // The message has no line number, because the fault lies in the file as a whole and not in one
    // entry.
    QCOMPARE(QString::fromStdString(errors), u"WaControls: era file "_s + QString::fromUtf8(path) +
                                                 u": "_s + what + u"; the file is ignored\n"_s);
}

void EraFileTest::wrongFileLeavesOneLineAndTheSystemData() {
    QTemporaryDir scratch;
    const QByteArray path = scratch.path().toUtf8() + "/eras.conf";
    Write(QString::fromUtf8(path), "2040-04-01 未来\n2040-02-30 遠未来\n2041-13-01 x\n");
    const ScopedEnv named("WACONTROLS_ERA_FILE", &path);
    std::string errors;
    QCOMPARE(Describe(wa::WithEraFile(SystemEras(), errors)), SystemDescribed());
    QCOMPARE(QString::fromStdString(errors),
             u"WaControls: era file "_s + QString::fromUtf8(path) +
                 u", line 2: 2040-02-30 is not a day; the file is ignored\n"_s);
}

void EraFileTest::messagesShowNoControlCharacter_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain text") << QByteArray("未来 is named twice") << u"未来 is named twice"_s;
    QTest::newRow("escape sequences")
        << QByteArray("\x1b[2J\x1b]0;owned\x07") << u"\\x1b[2J\\x1b]0;owned\\x07"_s;
    QTest::newRow("carriage return, line feed, DEL")
        << QByteArray("a\rb\nc\x7f") << u"a\\x0db\\x0ac\\x7f"_s;
    QTest::newRow("C1 control") << QByteArray("a\u009Bb") << u"a\\u009bb"_s;
    QTest::newRow("bidirectional controls")
        << QByteArray("\u202E\u2066\u200F\u061C") << u"\\u202e\\u2066\\u200f\\u061c"_s;
    QTest::newRow("line separator") << QByteArray("a\u2028b") << u"a\\u2028b"_s;
    // E6 9C is the start of a three-byte character that breaks off. Each of its bytes is escaped
    // on its own, so none of them is lost from the message.
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("\xff\xfe\xe6\x9c") << u"\\xff\\xfe\\xe6\\x9c"_s;
}

void EraFileTest::messagesShowNoControlCharacter() {
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(wa::EscapedForTerminal(text.toStdString())), shown);
}

// A line of the file that would clear the terminal and retitle its window reaches standard
// error as text: every byte of the message but its line end is printable.
void EraFileTest::lineWithEscapeSequencesIsShownEscaped() {
    QTemporaryDir scratch;
    const QByteArray path = scratch.path().toUtf8() + "/eras.conf";
    // The first word ends at the space and is read as the date. It therefore fails the date check,
    // and the message quotes it, which is how the bytes of the file get into the output.
    Write(QString::fromUtf8(path), "\x1b[2J\x1b]0;owned\x07 未来\n");
    const ScopedEnv named("WACONTROLS_ERA_FILE", &path);
    std::string errors;
    QCOMPARE(Describe(wa::WithEraFile(SystemEras(), errors)), SystemDescribed());
    const std::string line = errors;
    // The doubled backslashes stand for single ones in the output: the escape byte must arrive as
    // the four characters \x1b. Comparing the whole line also shows that no raw copy of the text
    // appears elsewhere in it.
    QCOMPARE(QString::fromStdString(line),
             u"WaControls: era file "_s + QString::fromUtf8(path) +
                 u", line 1: \"\\x1b[2J\\x1b]0;owned\\x07\" is not a date YYYY-MM-DD; the file "
                 u"is ignored\n"_s);
}

// The counterpart of the tests above: a usable file must change the table and leave the error text
// empty, so a site with a correct file sees no output.
void EraFileTest::goodFileLeavesNoLine() {
    QTemporaryDir scratch;
    const QByteArray path = scratch.path().toUtf8() + "/eras.conf";
    Write(QString::fromUtf8(path), kFuture);
    const ScopedEnv named("WACONTROLS_ERA_FILE", &path);
    std::string errors;
    QCOMPARE(Describe(wa::WithEraFile(SystemEras(), errors)),
             QStringList{u"未来 2040-04-01 M file"_s} + SystemDescribed());
    QVERIFY(errors.empty());
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(EraFileTest)
#include "era_file_test.moc"
