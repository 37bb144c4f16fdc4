// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The item delegates of both controls in a table view: the text they show beside what a control
// of the same settings copies, the editor in its cell (size, first focus) and the keys that end
// an edit, what reaches the model and what never does.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <memory>

#include "recording_message_sink.h"
#include "waDateEditDelegate.h"
#include "waShihanEditDelegate.h"

using namespace Qt::StringLiterals;

namespace {

// What a control of these settings copies (Ctrl+C with PasteDate) after a write of value.
QString CopiedText(TwaDateEdit::TwaDateEditStyle style, bool gengo, bool gannen,
                   TwaDateEdit::TwaYeardigitSet digits, const QDateTime& value) {
    // The window owns the edit and destroys it on return. It is never shown; the key event below
    // goes straight to the field.
    QWidget window;
    auto* edit = new TwaDateEdit(&window);
    edit->SetEditStyle(style);
    edit->SetYeardigit(digits);
    edit->SetShowGannen(gannen);
    edit->SetGengo(gengo);
    edit->SetPasteDate(true);
    // The value is written last, when all the settings that shape its text are in place.
    edit->setDateTimeValue(value);
    // With the clipboard emptied first, a copy that does nothing yields an empty string instead of
    // the text of an earlier call.
    QGuiApplication::clipboard()->clear();
    // The key has to go to a field the style uses: the hour if there is one, else the year.
    // isHidden() is asked because isVisible() would be false for both fields in a window that is
    // not shown.
    QWidget* field = edit->HourEdit()->isHidden() ? static_cast<QWidget*>(edit->YearEdit())
                                                  : static_cast<QWidget*>(edit->HourEdit());
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// A table of two date columns and one period column, each row's cells holding what a database
// gives: ISO text, a QDate, NULL.
struct Table {
    // Cells that are not set here, such as the whole of row 2, return a null QVariant and stand
    // for NULL.
    Table() : model(3, 3) {
        model.setData(model.index(0, 0), u"2013-12-25"_s);
        model.setData(model.index(0, 1), QDate(1989, 1, 8));
        model.setData(model.index(0, 2), QDate(2024, 8, 15));
        model.setData(model.index(1, 1), QDate(2020, 2, 29));
        view.setModel(&model);
        // One delegate object serves both date columns. The view does not take ownership of it, so
        // it is a member of this struct.
        view.setItemDelegateForColumn(0, &dates);
        view.setItemDelegateForColumn(1, &dates);
        view.setItemDelegateForColumn(2, &periods);
        // 99 pixels is narrower than an open date editor, which forces the column to grow. Tests
        // compare with this width after closing.
        view.setColumnWidth(0, 99);
        view.verticalHeader()->setDefaultSectionSize(29);
        view.resize(600, 200);
        view.show();
    }
    // Makes the cell current, as a user would, then opens its editor. Returns null if no date
    // editor is visible afterwards.
    TwaDateEdit* OpenDate(int row, int column) {
        view.setCurrentIndex(model.index(row, column));
        view.edit(model.index(row, column));
        return OpenEditor();
    }
    // Finds the date editor that is showing now. A closed editor is hidden first and deleted
    // later, so it can still be a child of the viewport; the visibility check skips it.
    TwaDateEdit* OpenEditor() const {
        for (auto* edit : view.viewport()->findChildren<TwaDateEdit*>()) {
            if (edit->isVisible())
                return edit;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the view goes before the model it shows.
    QStandardItemModel model;
    QTableView view;
    TwaDateEditDelegate dates;
    TwaShihanEditDelegate periods;
};

}  // namespace

// Tests that open an editor build their own view and model, so grown columns and written values do
// not carry over from one test to the next.
class ItemDelegatesTest : public QObject {
    Q_OBJECT

  private slots:
    void shownAsTheControlCopies_data();
    void shownAsTheControlCopies();
    void modelValuesShown_data();
    void modelValuesShown();
    void periodShown_data();
    void periodShown();
    void settingsRefuseNonMembers();
    void editorFitsTheCell_data();
    void editorFitsTheCell();
    void roomForTheEditor_data();
    void roomForTheEditor();
    void grownCellIsScrolledIntoSight();
    void treeColumnGrowsPastItsIndentation();
    void stretchedColumnIsLeftAsItIs();
    void keysEndTheEdit_data();
    void keysEndTheEdit();
    void tabMovesThroughTheFieldsThenOn();
    void invalidInputIsNeverWritten();
    void focusLeavingCommits_data();
    void focusLeavingCommits();
    void unstorableValueLoadsEmpty();
    void nullLoadsEmptyAndEmptyWritesNull();
    void periodWritesFirstAndLastDay();
};

void ItemDelegatesTest::shownAsTheControlCopies_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<TwaDateEdit::TwaYeardigitSet>("digits");
    QTest::addColumn<QDateTime>("value");
    // An evening hour with one-digit minutes and seconds: the date styles must drop the time, and
    // the time styles must show it as the control does.
    const QDateTime evening(QDate(2013, 12, 25), QTime(19, 5, 3));
    // The first day of Reiwa, so that the gannen rows really have a first era year to write as 元.
    const QDateTime firstDay(QDate(2019, 5, 1), QTime(9, 0));
    QTest::newRow("era date") << TwaDateEdit::desYearMonthDay << true << false
                              << TwaDateEdit::yddigit4 << evening;
    QTest::newRow("western date") << TwaDateEdit::desYearMonthDay << false << false
                                  << TwaDateEdit::yddigit2 << evening;
    QTest::newRow("date and time")
        << TwaDateEdit::desYearMonthDayHMS << true << false << TwaDateEdit::yddigit4 << evening;
    QTest::newRow("gannen") << TwaDateEdit::desYearMonthDayHM << true << true
                            << TwaDateEdit::yddigit4 << firstDay;
    QTest::newRow("year and month")
        << TwaDateEdit::desYearMonth << true << true << TwaDateEdit::yddigit4 << firstDay;
    QTest::newRow("time") << TwaDateEdit::desHourMinute << true << false << TwaDateEdit::yddigit4
                          << evening;
}

void ItemDelegatesTest::shownAsTheControlCopies() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, gannen);
    QFETCH(TwaDateEdit::TwaYeardigitSet, digits);
    QFETCH(QDateTime, value);
    TwaDateEditDelegate delegate;
    QVERIFY(delegate.SetEditStyle(style));
    QVERIFY(delegate.SetYeardigit(digits));
    delegate.SetShowGannen(gannen);
    delegate.SetGengo(gengo);
    const QString copied = CopiedText(style, gengo, gannen, digits, value);
    // Without this check, two empty strings would compare equal and the test would pass without
    // having copied a text.
    QVERIFY(!copied.isEmpty());
    QCOMPARE(delegate.displayText(value, QLocale()), copied);
}

void ItemDelegatesTest::modelValuesShown_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("QDate") << QVariant(QDate(2013, 12, 25)) << u"平成25年12月25日"_s;
    // A minute before midnight still shows the same day: the time is cut off, not rounded up.
    QTest::newRow("QDateTime") << QVariant(QDateTime(QDate(2013, 12, 25), QTime(23, 59)))
                               << u"平成25年12月25日"_s;
    QTest::newRow("ISO date") << QVariant(u"2013-12-25"_s) << u"平成25年12月25日"_s;
    // Text with a time and milliseconds is parsed as well. The era year is 1985 - 1925 = 60.
    QTest::newRow("ISO date and time")
        << QVariant(u"1985-06-15T10:30:00.000"_s) << u"昭和60年6月15日"_s;
    // Three kinds of nothing follow: a QVariant without a type, one typed as QDate but null, and
    // one holding an invalid QDate. All must show an empty cell.
    QTest::newRow("NULL") << QVariant() << QString();
    QTest::newRow("typed NULL") << QVariant(QMetaType::fromType<QDate>()) << QString();
    QTest::newRow("invalid date") << QVariant(QDate()) << QString();
    // Text that is no ISO date shows as empty and is not passed through as it stands.
    QTest::newRow("other text") << QVariant(u"明日"_s) << QString();
    // A plain integer is not taken for a day number, so it shows nothing.
    QTest::newRow("a number") << QVariant(41633) << QString();
    // One day before the first day that can be shown, 1 January 1873; the next row is one day past
    // the last, 31 December 9999.
    QTest::newRow("before 1873") << QVariant(QDate(1872, 12, 31)) << QString();
    QTest::newRow("year 10000") << QVariant(QDate(10000, 1, 1)) << QString();
}

void ItemDelegatesTest::modelValuesShown() {
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    // Left at its defaults, which the expected texts rely on: year, month and day with the era.
    const TwaDateEditDelegate delegate;
    QCOMPARE(delegate.displayText(value, QLocale()), text);
}

void ItemDelegatesTest::periodShown_data() {
    QTest::addColumn<TwaShihanEdit::TwaShihanEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fiscal quarter") << TwaShihanEdit::NendoShihanki << true
                                    << QVariant(QDate(2024, 8, 15)) << u"令和6年度 第２四半期"_s;
    // February 2025 lies in the fiscal year that began in April 2024, hence 2024 - 2018 = 6 and
    // the fourth quarter. The value is ISO text here, so the period delegate has to parse it too.
    QTest::newRow("fiscal year's last quarter")
        << TwaShihanEdit::NendoShihanki << true << QVariant(u"2025-02-01"_s)
        << u"令和6年度 第４四半期"_s;
    QTest::newRow("western half") << TwaShihanEdit::NenHanki << false << QVariant(QDate(2013, 8, 1))
                                  << u"2013年 下半期"_s;
    QTest::newRow("NULL") << TwaShihanEdit::NendoShihanki << true << QVariant() << QString();
}

void ItemDelegatesTest::periodShown() {
    QFETCH(TwaShihanEdit::TwaShihanEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    TwaShihanEditDelegate delegate;
    QVERIFY(delegate.SetEditStyle(style));
    delegate.SetGengo(gengo);
    QCOMPARE(delegate.displayText(value, QLocale()), text);
}

void ItemDelegatesTest::settingsRefuseNonMembers() {
    TwaDateEditDelegate dates;
    // A cast can produce a value that is no enumerator. The setter must answer false and keep the
    // old setting, which the comparisons below read back.
    QVERIFY(!dates.SetEditStyle(static_cast<TwaDateEdit::TwaDateEditStyle>(42)));
    // The argument is the enumerator's value, not a number of digits, so a plain 4 is refused
    // although yddigit4 is a valid setting.
    QVERIFY(!dates.SetYeardigit(4));
    QCOMPARE(dates.EditStyle(), TwaDateEdit::desYearMonthDay);
    QCOMPARE(dates.Yeardigit(), int(TwaDateEdit::yddigit4));
    TwaShihanEditDelegate periods;
    QVERIFY(!periods.SetEditStyle(static_cast<TwaShihanEdit::TwaShihanEditStyle>(4)));
    // The last day needs a role of its own: under the display role it would collide with the first
    // day, which the cell shows.
    QVERIFY(!periods.SetLastDateRole(Qt::DisplayRole));
    QCOMPARE(periods.LastDateRole(), int(Qt::UserRole));
    QVERIFY(periods.SetLastDateRole(Qt::UserRole + 7));
    QCOMPARE(periods.EditStyle(), TwaShihanEdit::NendoShihanki);
}

void ItemDelegatesTest::editorFitsTheCell_data() {
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("rowHeight");
    QTest::newRow("roomy row") << 99 << 29;
    // Lower than the control in the view's font: the fields shrink with a smaller font.
    QTest::newRow("low row") << 99 << 18;
    // Lower than the control in the smallest font: the row grows while the editor is open.
    QTest::newRow("row lower than the smallest font") << 99 << 8;
    QTest::newRow("wide column") << 400 << 29;
}

void ItemDelegatesTest::editorFitsTheCell() {
    QFETCH(int, columnWidth);
    QFETCH(int, rowHeight);
    Table table;
    // The header does not make sections smaller than its minimum size. Without this, the 8 pixel
    // row would silently come out taller.
    table.view.verticalHeader()->setMinimumSectionSize(1);
    table.view.verticalHeader()->setDefaultSectionSize(rowHeight);
    table.view.setColumnWidth(0, columnWidth);
    // Keyboard focus goes to widgets in the active window, so the focus checks further down depend
    // on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    TwaDateEdit* editor = table.OpenDate(0, 0);
    QVERIFY(editor);
    // Measured after opening, so this is the grown cell and not the one of the original size.
    const QRect cell = table.view.visualRect(table.model.index(0, 0));
    // The editor keeps its real size; its cell has grown to hold it, and the view has laid the
    // editor out in the grown cell.
    QCOMPARE(editor->sizeHint(), editor->size());
    // Retried because the view may lay the editor out again after edit() has returned.
    QTRY_COMPARE(editor->geometry().left(), table.view.visualRect(table.model.index(0, 0)).left());
    QVERIFY2(editor->height() <= cell.height(),
             qPrintable(u"%1 in %2"_s.arg(editor->height()).arg(cell.height())));
    QVERIFY2(editor->width() <= cell.width(),
             qPrintable(u"%1 in %2"_s.arg(editor->width()).arg(cell.width())));
    QCOMPARE(editor->geometry().left(), cell.left());
    // It covers neither the next column's text nor the next row's.
    for (const QModelIndex& next : {table.model.index(0, 1), table.model.index(1, 0)}) {
        const QRect rect = table.view.visualRect(next);
        QVERIFY2(!editor->geometry().intersects(rect),
                 qPrintable(u"(%1,%2 %3×%4) over (%5,%6 %7×%8)"_s.arg(editor->x())
                                .arg(editor->y())
                                .arg(editor->width())
                                .arg(editor->height())
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())));
    }
    // Widened only as far as the editor needs (and the grid line).
    const bool widened = editor->width() >= columnWidth;
    // The grid line takes one pixel of the column, so an editor exactly as wide as the column
    // needs widening too. At 400 pixels the editor fits and the column must keep its width.
    QCOMPARE(table.view.columnWidth(0), widened ? editor->width() + 1 : columnWidth);
    // The column can be made as wide as the editor.
    QStyleOptionViewItem option;
    // The size hint is worked out from the option's font. A low row gives the editor a smaller
    // font, so the editor's own font is used to compare like with like.
    option.initFrom(&table.view);
    option.font = editor->font();
    QVERIFY(table.dates.sizeHint(option, table.model.index(0, 0)).width() >= editor->width());
    // Digits typed at once go into the year.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->YearEdit()));
    // Closed, the column and the row have their sizes back.
    QTest::keyClick(editor->YearEdit(), Qt::Key_Escape);
    // Closing may finish after the key event, so the sizes are checked once no visible editor is
    // left.
    QTRY_VERIFY(!table.OpenEditor());
    QCOMPARE(table.view.columnWidth(0), columnWidth);
    QCOMPARE(table.view.rowHeight(0), rowHeight);
}

void ItemDelegatesTest::roomForTheEditor_data() {
    QTest::addColumn<QHeaderView::ResizeMode>("mode");
    QTest::addColumn<int>("resizedTo");
    QTest::addColumn<int>("widthAfter");
    // A width set while the editor is open counts as the user's choice, so closing must not
    // restore 99.
    QTest::newRow("resized while open stays") << QHeaderView::Interactive << 250 << 250;
    // A resizedTo of 0 means the column is not touched while open. A fixed section cannot be
    // dragged by the user but can still be resized from code, so it grows and returns to 99.
    QTest::newRow("fixed column grows and goes back") << QHeaderView::Fixed << 0 << 99;
}

void ItemDelegatesTest::roomForTheEditor() {
    QFETCH(QHeaderView::ResizeMode, mode);
    QFETCH(int, resizedTo);
    QFETCH(int, widthAfter);
    Table table;
    table.view.horizontalHeader()->setSectionResizeMode(0, mode);
    table.view.setColumnWidth(0, 99);
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    TwaDateEdit* editor = table.OpenDate(0, 0);
    QVERIFY(editor);
    // Makes sure that the editor really does not fit in 99 pixels; otherwise nothing would have to
    // grow.
    QVERIFY(editor->width() > 99);
    QCOMPARE(table.view.columnWidth(0), editor->width() + 1);
    if (resizedTo > 0) {
        // Stands for the user dragging the column edge. The layout pass is then invoked by name
        // because updateEditorGeometries is a protected slot of the view.
        table.view.setColumnWidth(0, resizedTo);
        // The view lays the editor out again in its resized cell: no second widening.
        QVERIFY(QMetaObject::invokeMethod(&table.view, "updateEditorGeometries"));
        QCOMPARE(table.view.columnWidth(0), resizedTo);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!table.OpenEditor());
    QCOMPARE(table.view.columnWidth(0), widthAfter);
}

void ItemDelegatesTest::grownCellIsScrolledIntoSight() {
    Table table;
    // Narrow enough that the second column, once grown, does not fit beside the first without
    // scrolling.
    table.view.resize(260, 200);
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    TwaDateEdit* editor = table.OpenDate(0, 1);
    QVERIFY(editor);
    // Beside the first column, the grown cell would end past the viewport's right edge.
    QVERIFY(table.view.columnWidth(0) + editor->width() > table.view.viewport()->width());
    // Retried because the scrolling may come after the editor has opened. The whole editor has to
    // end up inside the viewport, not just its left edge.
    QTRY_VERIFY2(table.view.viewport()->rect().contains(editor->geometry()),
                 qPrintable(u"%1,%2 %3 in %4 scroll %5"_s.arg(editor->x())
                                .arg(editor->y())
                                .arg(editor->width())
                                .arg(table.view.viewport()->width())
                                .arg(table.view.horizontalScrollBar()->value())));
    // The editor must have moved along with its cell and not stayed where the cell was before
    // scrolling.
    QCOMPARE(editor->geometry().left(), table.view.visualRect(table.model.index(0, 1)).left());
}

void ItemDelegatesTest::treeColumnGrowsPastItsIndentation() {
    // A child row in a tree starts to the right of its column's edge by the indentation. Its cell
    // is narrower than the column, so growing the column to the editor's width alone would not be
    // enough.
    QStandardItemModel model(1, 2);
    auto* parent = new QStandardItem(u"2013-12-25"_s);
    // The second item gives the child row a neighbour, whose position shows whether the editor
    // reaches too far.
    parent->appendRow({new QStandardItem(u"2014-01-31"_s), new QStandardItem(u"次"_s)});
    model.setItem(0, 0, parent);
    QTreeView view;
    TwaDateEditDelegate dates;
    view.setItemDelegateForColumn(0, &dates);
    view.setModel(&model);
    // Keeps the last column at its own width, so that it does not take up or give back space when
    // the first one grows.
    view.header()->setStretchLastSection(false);
    view.setColumnWidth(0, 99);
    // The child row has to be expanded to have a rectangle in the view and an editor laid out in
    // it.
    view.expandAll();
    view.resize(600, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const QModelIndex child = model.index(0, 0, model.index(0, 0));
    view.setCurrentIndex(child);
    view.edit(child);
    auto* editor = view.viewport()->findChild<TwaDateEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->dateValue(), QDate(2014, 1, 31));
    // Taken after the editor opened, so it is the neighbour's position beside the grown column.
    const QRect next = view.visualRect(model.index(0, 1, model.index(0, 0)));
    QTRY_COMPARE(editor->x(), view.visualRect(child).x());
    QVERIFY2(editor->geometry().right() < next.left(),
             qPrintable(u"%1 to %2"_s.arg(editor->geometry().right()).arg(next.left())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(view.columnWidth(0), 99);
}

void ItemDelegatesTest::stretchedColumnIsLeftAsItIs() {
    Table table;
    // The header works out the width of stretched sections from the space available, so widening
    // one for the editor would be of no use.
    table.view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.view.resize(200, 200);
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    // Read from the view because the header computes it; there is no constant to compare with.
    const int width = table.view.columnWidth(0);
    TwaDateEdit* editor = table.OpenDate(0, 0);
    QVERIFY(editor);
    // The editor is allowed to be wider than its cell here: it keeps its size and the column keeps
    // its own.
    QVERIFY(editor->width() > width);
    QCOMPARE(table.view.columnWidth(0), width);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!table.OpenEditor());
    QCOMPARE(table.view.columnWidth(0), width);
}

void ItemDelegatesTest::keysEndTheEdit_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QVariant>("stored");
    // Typing 26 over Heisei 25 gives 1988 + 26 = 2014, with month and day kept. The cell held ISO
    // text, but a commit stores a QDate.
    QTest::newRow("Enter commits a QDate") << int(Qt::Key_Return) << QVariant(QDate(2014, 12, 25));
    QTest::newRow("keypad Enter commits") << int(Qt::Key_Enter) << QVariant(QDate(2014, 12, 25));
    // The original ISO text must still be there with its type: a commit of the unchanged date
    // would have turned it into a QDate.
    QTest::newRow("Escape reverts") << int(Qt::Key_Escape) << QVariant(u"2013-12-25"_s);
}

void ItemDelegatesTest::keysEndTheEdit() {
    QFETCH(int, key);
    QFETCH(QVariant, stored);
    // Records the messages the controls report, so that the test can require that there were none.
    wa::RecordingMessageSink messages;
    Table table;
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    TwaDateEdit* editor = table.OpenDate(0, 0);
    QVERIFY(editor);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->YearEdit()));
    // Selects the old year so that the typed digits replace it and are not added to it.
    editor->YearEdit()->selectAll();
    QTest::keyClicks(editor->YearEdit(), u"26"_s);
    QTest::keyClick(editor->YearEdit(), static_cast<Qt::Key>(key));
    QTRY_VERIFY(!table.OpenEditor());
    QCOMPARE(table.model.data(table.model.index(0, 0), Qt::EditRole), stored);
    QVERIFY(messages.shown.empty());
    // The view has the focus back and its keys work.
    QTRY_VERIFY(table.view.hasFocus());
    // If focus had stayed with the closed editor, the Down key would not move the current cell
    // from row 0 to row 1.
    QTest::keyClick(&table.view, Qt::Key_Down);
    QCOMPARE(table.view.currentIndex(), table.model.index(1, 0));
}

void ItemDelegatesTest::tabMovesThroughTheFieldsThenOn() {
    Table table;
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    TwaDateEdit* editor = table.OpenDate(0, 0);
    QVERIFY(editor);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->YearEdit()));
    // Shift+Tab reaches the era drop-down, within the editor.
    QTest::keyClick(editor->YearEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->GengoCombo()));
    // Back from the era to the year; the next Tab goes on to the month. Moves between the fields
    // stay inside the editor.
    QTest::keyClick(editor->GengoCombo(), Qt::Key_Tab);
    QTest::keyClick(editor->YearEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->MonthEdit()));
    editor->MonthEdit()->selectAll();
    QTest::keyClicks(editor->MonthEdit(), u"11"_s);
    QTest::keyClick(editor->MonthEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->DayEdit()));
    // Past the last field: written, and the next cell's editor opens.
    QTest::keyClick(editor->DayEdit(), Qt::Key_Tab);
    // The month typed earlier is in the model now, together with the untouched year and day:
    // 2013-11-25.
    QCOMPARE(table.model.data(table.model.index(0, 0)), QVariant(QDate(2013, 11, 25)));
    QTRY_COMPARE(table.view.currentIndex(), table.model.index(0, 1));
    // Moving on by Tab also gives the first column its old width back, just as Escape does.
    QCOMPARE(table.view.columnWidth(0), 99);
    TwaDateEdit* next = table.OpenEditor();
    // The editor of the second cell must be a new one, not the first one still showing.
    QVERIFY(next && next != editor);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(next->YearEdit()));
    QCOMPARE(next->dateValue(), QDate(1989, 1, 8));
    // Back before its first field: the previous cell again.
    QTest::keyClick(next->YearEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The first Shift+Tab went from the year to the era drop-down, the first field. This one
    // leaves the editor backwards.
    QTest::keyClick(next->GengoCombo(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(table.view.currentIndex(), table.model.index(0, 0));
    // Passing through a cell without typing must leave its date as it was.
    QCOMPARE(table.model.data(table.model.index(0, 1)), QVariant(QDate(1989, 1, 8)));
}

void ItemDelegatesTest::invalidInputIsNeverWritten() {
    wa::RecordingMessageSink messages;
    Table table;
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    TwaDateEdit* editor = table.OpenDate(0, 0);
    QVERIFY(editor);
    editor->MonthEdit()->setFocus();
    editor->MonthEdit()->selectAll();
    // The field takes 13 as typed; the month is checked when the edit is to be committed.
    QTest::keyClicks(editor->MonthEdit(), u"13"_s);
    // Enter anywhere, Tab past the last field.
    for (auto [field, key] : {std::pair<QWidget*, Qt::Key>{editor->MonthEdit(), Qt::Key_Return},
                              {editor->DayEdit(), Qt::Key_Tab}}) {
        // Set again for each key, because a refusal moves the focus to the field the report names.
        field->setFocus();
        QTest::keyClick(field, key);
        // A refused commit keeps the same editor open with what was typed, so that the user can
        // correct it.
        QCOMPARE(table.OpenEditor(), editor);
        QCOMPARE(table.model.data(table.model.index(0, 0)), QVariant(u"2013-12-25"_s));
    }
    // The control's own report, each time, and the focus on the field it names.
    QCOMPARE(messages.shown.size(), 2u);
    // The control still holds the reason for the refusal as a flag after the message has been
    // shown.
    QVERIFY(editor->ErrorKindFlags().testFlag(TwaDateEdit::derDateError));
    QTRY_VERIFY(editor->isAncestorOf(QApplication::focusWidget()));
    // A commit from elsewhere (the view's, QDataWidgetMapper's) writes nothing either.
    table.dates.setModelData(editor, &table.model, table.model.index(0, 0));
    // setModelData was called directly here, past the key handling, so the delegate has to check
    // the input there as well.
    QCOMPARE(table.model.data(table.model.index(0, 0)), QVariant(u"2013-12-25"_s));
    // Escape must still get out of an editor whose input is invalid, and the model keeps its
    // value.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!table.OpenEditor());
    QCOMPARE(table.model.data(table.model.index(0, 0)), QVariant(u"2013-12-25"_s));
}

void ItemDelegatesTest::focusLeavingCommits_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("staysOpen");
    // Month 11 makes a real date, so losing the focus commits it as a QDate and closes the editor
    // without a message.
    QTest::newRow("acceptable") << u"11"_s << QVariant(QDate(2013, 11, 25)) << false;
    // Month 13 is refused: the ISO text stays in the model and the editor stays open.
    QTest::newRow("refused") << u"13"_s << QVariant(u"2013-12-25"_s) << true;
}

void ItemDelegatesTest::focusLeavingCommits() {
    QFETCH(QString, month);
    QFETCH(QVariant, stored);
    QFETCH(bool, staysOpen);
    wa::RecordingMessageSink messages;
    Table table;
    // A child of the view beside the viewport, not part of the editor, so giving it the focus
    // means leaving the edit. The view owns and deletes it.
    QWidget* elsewhere = new QLineEdit(&table.view);
    elsewhere->move(0, 150);
    elsewhere->show();
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    TwaDateEdit* editor = table.OpenDate(0, 0);
    QVERIFY(editor);
    editor->MonthEdit()->setFocus();
    editor->MonthEdit()->selectAll();
    QTest::keyClicks(editor->MonthEdit(), month);
    // No key is pressed to end the edit; the loss of focus alone has to trigger the commit.
    elsewhere->setFocus();
    if (staysOpen) {
        // The control's report, and the focus back in it.
        QTRY_COMPARE(messages.shown.size(), 1u);
        // The focus has to return to the editor although another widget had just taken it.
        QTRY_VERIFY(editor->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(editor->isVisible());
    } else {
        QTRY_VERIFY(!table.OpenEditor());
        QVERIFY(messages.shown.empty());
    }
    // Read after the editor has closed or refused, when the outcome of the commit is settled.
    QCOMPARE(table.model.data(table.model.index(0, 0)), stored);
}

void ItemDelegatesTest::unstorableValueLoadsEmpty() {
    Table table;
    // Replaces the 2020-02-29 of this cell with the first day after year 9999, which the control
    // cannot hold.
    table.model.setData(table.model.index(1, 1), QDateTime(QDate(10000, 1, 1), QTime(0, 0)));
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    // The editor of the row before held a date: the new one shows nothing, as its cell does.
    TwaDateEdit* editor = table.OpenDate(1, 1);
    QVERIFY(editor);
    QVERIFY(editor->IsEmpty());
    // Cell and editor agree: both show nothing for this value, although the model has one.
    QCOMPARE(table.dates.displayText(table.model.index(1, 1).data(), QLocale()), QString());
    // Escape leaves the model's value as it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!table.OpenEditor());
    // Opening an empty editor and cancelling must not replace the value by NULL.
    QCOMPARE(table.model.data(table.model.index(1, 1)).toDateTime().date(), QDate(10000, 1, 1));
}

void ItemDelegatesTest::nullLoadsEmptyAndEmptyWritesNull() {
    Table table;
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    // Row 1 has a date in column 1, then row 2 a NULL: the editor shows nothing of the first.
    TwaDateEdit* editor = table.OpenDate(1, 1);
    QVERIFY(editor);
    // Confirms that the editor really loaded a date first, so that the empty one afterwards means
    // something.
    QCOMPARE(editor->dateValue(), QDate(2020, 2, 29));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!table.OpenEditor());
    // This cell was never set, so the model returns a null QVariant for it.
    editor = table.OpenDate(2, 1);
    QVERIFY(editor);
    QVERIFY(editor->IsEmpty());
    // Looks at the field's own text as well, because IsEmpty() alone does not say what the user
    // sees.
    QCOMPARE(editor->YearEdit()->text(), QString());
    // Emptied fields write NULL.
    editor = nullptr;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!table.OpenEditor());
    // The Escape on this row wrote nothing, so it still has its date, and the NULL checked below
    // can come from the emptied editor alone.
    editor = table.OpenDate(1, 1);
    QVERIFY(editor);
    editor->SetEditEmpty();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!table.OpenEditor());
    // An empty editor is valid input and is written as a null value, unlike an invalid date, which
    // is refused.
    QVERIFY(table.model.data(table.model.index(1, 1)).isNull());
}

void ItemDelegatesTest::periodWritesFirstAndLastDay() {
    Table table;
    QVERIFY(QTest::qWaitForWindowActive(&table.view));
    table.view.setCurrentIndex(table.model.index(0, 2));
    table.view.edit(table.model.index(0, 2));
    auto* editor = table.view.viewport()->findChild<TwaShihanEdit*>();
    QVERIFY(editor);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->YearEdit()));
    // The cell holds 15 August, but the editor works in whole periods: the quarter July to
    // September begins on 1 July.
    QCOMPARE(editor->firstDateValue(), QDate(2024, 7, 1));
    editor->YearEdit()->selectAll();
    // Reiwa 5 is fiscal year 2018 + 5 = 2023. The quarter stays the second, so the period becomes
    // 1 July to 30 September 2023.
    QTest::keyClicks(editor->YearEdit(), u"5"_s);
    QTest::keyClick(editor->YearEdit(), Qt::Key_Return);
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(table.model.data(table.model.index(0, 2)), QVariant(QDate(2023, 7, 1)));
    // The last day goes to the same cell under the delegate's LastDateRole, which is Qt::UserRole
    // by default.
    QCOMPARE(table.model.data(table.model.index(0, 2), Qt::UserRole), QVariant(QDate(2023, 9, 30)));
    QCOMPARE(table.view.model()->data(table.model.index(0, 2), Qt::DisplayRole).toDate(),
             QDate(2023, 7, 1));
    QTRY_VERIFY(table.view.hasFocus());
}

// Creates a full QApplication, which the widgets, the clipboard and the focus handling in these
// tests need.
QTEST_MAIN(ItemDelegatesTest)
#include "item_delegates_test.moc"
