// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The real programs in the virtual X display this test runs in: each one's window carries the
// class its desktop entry names as StartupWMClass, and the same icon as the installed icon
// theme, in every size of it. Reads the window properties with xwininfo and xprop.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// One row per program under test. The strings stay plain C pointers here, and the _data slot turns
// them into QString columns; name serves only as the row's tag.
struct ProgramRow {
    const char* name;
    const char* binary;
    const char* desktopEntry;
    const char* iconTheme;  // the hicolor folder the icon's PNG sizes are installed from
};

// PROGRAM_ROWS must expand to comma-separated ProgramRow initialisers and cannot be empty, because
// the array takes its size from them.
const ProgramRow kPrograms[] = {PROGRAM_ROWS};

// The keys of the [Desktop Entry] group.
QMap<QString, QString> ReadDesktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile file(path);
    // An unreadable file gives an empty map, which the test reports through its check for an empty
    // StartupWMClass.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Each group header switches inEntry on or off, so a later group that repeats a key such
        // as Exec cannot overwrite the entry's own value. Only the first '=' separates: "Exec=a
        // --x=1" is stored as Exec with "a --x=1".
        if (line.startsWith(u'['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// What the tool printed; with requireSuccess, empty unless it ended with status 0.
QString Output(const QString& program, const QStringList& arguments, bool requireSuccess = true) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || (requireSuccess && process.exitCode() != 0))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The id of the top-level window whose class is windowClass, or empty while there is none.
// With no window manager the top-level windows are the root's children. A window that goes
// away while xwininfo reads the list ends it with an error after the lines it has printed,
// which still count.
QString FindWindow(const QString& windowClass) {
    static const QRegularExpression line(
        QStringLiteral(R"re(^\s*(0x[0-9a-f]+) .*\("[^"]*" "([^"]*)"\))re"),
        QRegularExpression::MultilineOption);
    const QString tree = Output(QStringLiteral("xwininfo"),
                                {QStringLiteral("-root"), QStringLiteral("-children")}, false);
    for (auto it = line.globalMatch(tree); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(2) == windowClass)
            return match.captured(1);
    }
    return {};
}

// The window's _NET_WM_ICON as images (width, height, then that many ARGB values, repeated).
QList<QImage> WindowIcons(const QString& window) {
    // The large -len keeps xprop from cutting the icon data short, and 32c prints it as unsigned
    // 32-bit decimals. Without the property there is no '=' in the output, so the list of values
    // ends up empty.
    const QString text =
        Output(QStringLiteral("xprop"), {QStringLiteral("-notype"), QStringLiteral("-len"),
                                         QStringLiteral("100000000"), QStringLiteral("-id"), window,
                                         QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
    const QStringList values = text.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    QList<QImage> icons;
    qsizetype at = 0;
    while (at + 2 <= values.size()) {
        const int width = values[at].trimmed().toInt();
        const int height = values[at + 1].trimmed().toInt();
        at += 2;
        // A 16 x 16 icon needs 256 values after its two sizes. If fewer remain, the whole result
        // is dropped, so the caller polls again instead of comparing part of the set. Widening to
        // qsizetype keeps the product from overflowing int.
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size())
            return {};
        QImage image(width, height, QImage::Format_ARGB32);
        // Values come row by row, so x has to be the inner loop. toUInt is needed because an
        // opaque pixel exceeds int: 0xff000000 is 4278190080.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values[at++].trimmed().toUInt());
        icons.append(image);
    }
    return icons;
}

// Largest difference of a channel of the premultiplied pixels; the window's copy went through
// a premultiplied pixmap, which may round semi-transparent edges by a step.
int LargestDifference(const QImage& a, const QImage& b) {
    // Premultiplying also makes the hidden colour of fully transparent pixels irrelevant. The
    // loops follow a's size, so b must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            // The shifts pick blue, green, red and alpha. Both channels become int before the
            // subtraction, since 3 - 5 in unsigned arithmetic would wrap instead of giving -2.
            for (int shift : {0, 8, 16, 24})
                largest = std::max(largest,
                                   std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    return largest;
}

}  // namespace

class DesktopWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowMatchesItsDesktopEntry_data();
    void windowMatchesItsDesktopEntry();
};

void DesktopWindowTest::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (run under xvfb-run)");
    for (const char* tool : {"xwininfo", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromUtf8(tool)).isEmpty())
            QSKIP("xwininfo and xprop (x11-utils) are not installed");
    // The programs are started once the virtual display answers.
    QTRY_VERIFY_WITH_TIMEOUT(
        !Output(QStringLiteral("xwininfo"), {QStringLiteral("-root")}).isEmpty(), 20000);
}

void DesktopWindowTest::windowMatchesItsDesktopEntry_data() {
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("desktopEntry");
    QTest::addColumn<QString>("iconTheme");
    for (const ProgramRow& row : kPrograms)
        QTest::newRow(row.name) << QString::fromUtf8(row.binary)
                                << QString::fromUtf8(row.desktopEntry)
                                << QString::fromUtf8(row.iconTheme);
}

void DesktopWindowTest::windowMatchesItsDesktopEntry() {
    QFETCH(QString, binary);
    QFETCH(QString, desktopEntry);
    QFETCH(QString, iconTheme);
    const auto entry = ReadDesktopEntry(desktopEntry);
    const QString windowClass = entry.value(QStringLiteral("StartupWMClass"));
    const QString iconName = entry.value(QStringLiteral("Icon"));
    QVERIFY2(!windowClass.isEmpty() && !iconName.isEmpty(), qPrintable(desktopEntry));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QFileInfo(binary).fileName());

    // The icon theme's pictures, by size.
    QMap<int, QImage> theme;
    for (const QString& size : QDir(iconTheme).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QImage picture(iconTheme + u'/' + size + QStringLiteral("/apps/") + iconName + u".png"_s);
        QVERIFY2(!picture.isNull(), qPrintable(size));
        theme.insert(picture.width(), picture.convertToFormat(QImage::Format_ARGB32));
    }
    QVERIFY(theme.contains(48));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    struct Stop {
        QProcess& process;
        ~Stop() {
            process.kill();
            process.waitForFinished();
        }
    } stop{program};

    // A loaded two-core machine building packages beside this test can take a while. A program
    // that ends before its window shows is started once more: a virtual display has been seen
    // to refuse one program's connection and take the next program's.
    QString window;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        program.start(binary, {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            program.state() != QProcess::Running || !(window = FindWindow(windowClass)).isEmpty(),
            60000);
        if (program.state() == QProcess::Running)
            break;
        qWarning("the program ended before its window showed, exit status %d (attempt %d)",
                 program.exitCode(), attempt);
    }
    QVERIFY2(program.state() == QProcess::Running,
             qPrintable(QStringLiteral("the program ended before its window showed, exit status %1")
                            .arg(program.exitCode())));
    QList<QImage> icons;
    QTRY_VERIFY_WITH_TIMEOUT(!(icons = WindowIcons(window)).isEmpty(), 10000);

    QMap<int, QImage> shown;
    for (const QImage& icon : icons) {
        QCOMPARE(icon.width(), icon.height());
        shown.insert(icon.width(), icon);
    }
    QCOMPARE(shown.keys(), theme.keys());
    for (auto it = theme.cbegin(); it != theme.cend(); ++it)
        QVERIFY2(LargestDifference(shown.value(it.key()), it.value()) <= 1,
                 qPrintable(QStringLiteral("the %1 px icon differs").arg(it.key())));
}

// No GUI application is needed here: the windows belong to the started programs, and QImage works
// without one.
QTEST_GUILESS_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
